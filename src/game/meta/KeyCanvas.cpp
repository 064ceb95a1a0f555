/*
 * Shows the key counter for a short while after a pickup. Awake hides it and subscribes to the
 * manager's OnKeyCollected; the signal leads to ShowKeys, which switches the key objects and
 * starts the timer that hides the counter again.
 */
#include "game/meta/KeyCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/ChestRoomTuning.h"

namespace game {

namespace {

using PalvexPackages::Tech::ChestRoom::ChestRoomKeysManager;

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void KeyCanvas::Awake() {
    SetShown(Root, false);
    if (ChestRoomKeysManager* manager = ChestRoomKeysManager::Instance()) {
        // Kept so that OnDestroy unsubscribes from this same manager, even if another is
        // registered by then.
        manager_ = manager;
        subscription_ = manager->OnKeyCollected.Subscribe([this] {
            if (const ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance()) {
                ShowKeys(keys->CurrentKeys());
            }
        });
    }
}

void KeyCanvas::OnDestroy() {
    if (hide_) {
        hide_->Kill();
    }
    if (ChestRoomKeysManager* manager = manager_.Get(); manager != nullptr && subscription_) {
        manager->OnKeyCollected.Unsubscribe(subscription_);
    }
}

void KeyCanvas::ShowKeys(const int held) {
    for (size_t i = 0; i < DisabledKeys.size(); ++i) {
        // With 2 held and three objects in each list, enabled 0 and 1 show beside disabled 2.
        SetShown(DisabledKeys[i], static_cast<int>(i) >= held);
    }
    for (size_t i = 0; i < EnableKeys.size(); ++i) {
        SetShown(EnableKeys[i], static_cast<int>(i) < held);
    }
    SetShown(Root, true);
    // A new pickup restarts the 3 s; the older timer would hide the counter too early.
    if (hide_) {
        hide_->Kill();
    }
    hide_ = engine::Tween::DelayedCall(*this, ChestRoomTuning::KEY_COUNTER_SECONDS,
                                       [this] { SetShown(Root, false); });
}

} // namespace game
