/*
 * Links the chests, the key row and the best prize to the room's adapter. OnOpen prepares the grid
 * and lights the keys; UseAKey spends a key and starts a chest opening, and OpenChest gives that
 * chest its prize and has the adapter pay it. The adapter answers through OnChestOpened, which
 * offers a refill, waits for another chest or arranges the closing.
 */
#include "game/meta/ChestRoomView.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundManager.h"
#include "game/meta/BestRewardArea.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomTuning.h"
#include "game/meta/KeyArea.h"
#include "game/player/PlayerScript.h"

namespace game::Palvex::Meta::RVModules::UI {

namespace {

glm::vec3 PlayerPosition() {
    const PlayerScript* player = PlayerScript::Instance;
    return player != nullptr ? player->transform().position() : glm::vec3(0.0f);
}

} // namespace

void ChestRoomView::OnOpen() {
    lastChestHasOpened = false;
    if (chestArea) {
        chestArea->FillGrid(chestsMax, *this);
    }
    if (bestRewardArea && ChestRoomAdapter::Instance() != nullptr) {
        bestRewardArea->Show(ChestRoomAdapter::Instance()->BestReward());
    }
    FillUpKeys();
}

void ChestRoomView::FillUpKeys() {
    if (keyArea) {
        keyArea->SetKeys(keysMax);
    }
}

void ChestRoomView::UseAKey(Chest& chest) {
    if (keyArea) {
        keyArea->UseKey();
    }
    chest.Open();
}

void ChestRoomView::OpenChest(Chest& chest) {
    // Set before the prize is paid, because the coins fly from Root, which is this chest.
    currentChest = &chest;
    ChestRoomAdapter* adapter = ChestRoomAdapter::Instance();
    // Read before PlayCollect, which takes the prize off the list; afterwards NextReward would
    // give the following one.
    chest.content = adapter != nullptr ? adapter->NextReward() : std::nullopt;
    PlayCollect();
}

void ChestRoomView::PlayCollect() {
    Haptics::HapticVibrate(ChestRoomTuning::OPEN_HAPTIC_INTENSITY);
    if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance()) {
        adapter->CollectReward();
    }
    SoundManager::PlaySfx(ChestOpenSound, PlayerPosition());
}

void ChestRoomView::OnChestOpened() {
    if (chestArea && chestArea->AnyClosed()) {
        // While a key is still lit the player can go on, so no refill is offered.
        if (!(keyArea && keyArea->HasEnabledKey())) {
            if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance()) {
                adapter->ShowButtons();
            }
        }
        return;
    }
    // A repeated call after the last chest must not queue a second closing.
    if (lastChestHasOpened) {
        return;
    }
    lastChestHasOpened = true;
    engine::Tween::DelayedCall(*this, ChestRoomTuning::CLOSE_AFTER_LAST_CHEST, [this] {
        if (chestArea) {
            chestArea->StopIdle();
        }
        if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance()) {
            adapter->Hide();
        }
    });
}

void ChestRoomView::DisposeManaged() {
    if (chestArea) {
        chestArea->StopIdle();
    }
    // Drops a closing that is still waiting, so leaving early does not bring a second Hide.
    engine::Tween::Kill(*this);
}

engine::Transform* ChestRoomView::Root() const {
    return currentChest ? &currentChest->transform() : nullptr;
}

} // namespace game::Palvex::Meta::RVModules::UI
