/*
 * Decides when keys are offered, counts them and spends them on the chest room, with the count and
 * the last pickup level held in player prefs. Awake registers the manager and fills the hooks
 * through which pedestrians, key pickups and the canvas reach it. A pickup arrives in
 * ComputeKeyCollected, which stores both values and then signals OnKeyCollected. TryOpenChestRoom
 * clears a full count and passes the close action on to the room.
 */
#include "game/meta/ChestRoomKeysManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CanvasScript.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomTuning.h"
#include "game/meta/StoredCount.h"
#include "game/street/KeyCollectable.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game::PalvexPackages::Tech::ChestRoom {

namespace {

void PickUpKey(engine::GameObject& key) {
    if (auto* collectable = key.GetComponentInChildren<KeyCollectable>(true)) {
        collectable->DoCollect();
    }
}

// Set once, each reaching the live manager, so a scene without one offers no key.
void FillHooks() {
    if (!PedestrianScript::ShouldSpawnKey) {
        PedestrianScript::ShouldSpawnKey = [](const int level) {
            const ChestRoomKeysManager* manager = ChestRoomKeysManager::Instance();
            return manager != nullptr && manager->ShouldSpawnKey(level);
        };
    }
    if (!PedestrianScript::CollectKey) {
        PedestrianScript::CollectKey = PickUpKey;
    }
    if (!KeyCollectable::keyCollected) {
        KeyCollectable::keyCollected = [](const int level) {
            if (ChestRoomKeysManager* manager = ChestRoomKeysManager::Instance()) {
                manager->ComputeKeyCollected(level);
            }
        };
    }
    ScreenFlowHooks& hooks = CanvasScript::hooks;
    if (!hooks.tryOpenChestRoom) {
        hooks.tryOpenChestRoom = [](std::function<void()> onClose) {
            if (ChestRoomKeysManager* manager = ChestRoomKeysManager::Instance()) {
                manager->TryOpenChestRoom(std::move(onClose));
            } else if (onClose) {
                // With no manager the close action still has to run, or the flow that asked for
                // the room would stop here.
                onClose();
            }
        };
    }
}

} // namespace

ChestRoomKeysManager* ChestRoomKeysManager::Instance() {
    if (!instance_ && engine::World::HasCurrent()) {
        instance_ = engine::World::Current().FindObjectOfType<ChestRoomKeysManager>();
    }
    return instance_.Get();
}

void ChestRoomKeysManager::Awake() {
    instance_ = this;
    FillHooks();
}

void ChestRoomKeysManager::OnDestroy() {
    if (instance_ == this) {
        instance_.Reset();
    }
}

int ChestRoomKeysManager::CurrentKeys() const {
    return ReadClampedInt(TOTAL_COLLECTED_KEY, 0, 0, KeysNeededToOpen);
}

int ChestRoomKeysManager::LastCollectedLevel(const int currentLevel) const {
    // A level ahead of the current one would hold keys back for ever.
    return ReadClampedInt(LAST_COLLECTED_KEY_LEVEL, 0, 0, std::max(currentLevel, 0));
}

// Holding exactly one key shortens the wait to 1 level; any other count makes it 2. After a pickup
// on level 5, the next key may come on level 6 or on level 7 accordingly.
int ChestRoomKeysManager::LevelsToWait() const {
    return CurrentKeys() == 1 ? ChestRoomTuning::LEVELS_TO_WAIT_AFTER_ONE_KEY
                              : ChestRoomTuning::LEVELS_TO_WAIT_OTHERWISE;
}

// With no keys and a last pickup level of 0, the wait alone would allow level 2, so the level
// floor decides and level 3 is the first to offer a key. A full count stops further keys until
// they are spent.
bool ChestRoomKeysManager::ShouldSpawnKey(const int currentLevel) const {
    return currentLevel > ChestRoomTuning::LAST_LEVEL_WITHOUT_KEYS &&
           RemoteConfigsLoader::ABTestRemoteConfig.ChestRoom &&
           currentLevel >= LastCollectedLevel(currentLevel) + LevelsToWait() &&
           CurrentKeys() < KeysNeededToOpen;
}

void ChestRoomKeysManager::ComputeKeyCollected(const int currentLevel) {
    // Both values are stored before the event, because a listener reads the count back: when it
    // goes from 1 to 2, KeyCanvas asks CurrentKeys and shows 2.
    engine::PlayerPrefs::SetInt(LAST_COLLECTED_KEY_LEVEL, currentLevel);
    engine::PlayerPrefs::SetInt(TOTAL_COLLECTED_KEY, CurrentKeys() + 1);
    OnKeyCollected.Invoke();
}

bool ChestRoomKeysManager::HasEnoughKey() const {
    return CurrentKeys() >= KeysNeededToOpen;
}

void ChestRoomKeysManager::TryOpenChestRoom(std::function<void()> onClose) {
    if (!HasEnoughKey()) {
        if (onClose) {
            onClose();
        }
        return;
    }
    game::ChestRoomAdapter* room = game::ChestRoomAdapter::Instance();
    if (room == nullptr) {
        // Spending the keys on a room that cannot show would lose them.
        spdlog::warn("{} keys are held but the scene has no chest room; keeping them",
                     CurrentKeys());
        if (onClose) {
            onClose();
        }
        return;
    }
    // Cleared before the room shows, so the same keys cannot open it again if the visit is cut
    // short.
    engine::PlayerPrefs::SetInt(TOTAL_COLLECTED_KEY, 0);
    room->Show(std::move(onClose));
}

} // namespace game::PalvexPackages::Tech::ChestRoom
