#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>

namespace game::PalvexPackages::Tech::ChestRoom {

// Keys towards the chest room: which level may hand one to a pedestrian, the stored count,
// and the room's opening once enough are held.
class ChestRoomKeysManager : public engine::Component {
public:
    static constexpr const char* LAST_COLLECTED_KEY_LEVEL = "Palvex_Last_Collected_Key_Level";
    static constexpr const char* TOTAL_COLLECTED_KEY = "Palvex_Total_Collected_Key";

    // The registered manager, else the first one in the scene; null without one.
    static ChestRoomKeysManager* Instance();

    int KeysNeededToOpen = 3;
    engine::Event<> OnKeyCollected;

    // The stored count, read as 0..KeysNeededToOpen.
    int CurrentKeys() const;
    // The level the last key was picked up on, read as 0..currentLevel.
    int LastCollectedLevel(int currentLevel) const;
    int LevelsToWait() const;
    bool ShouldSpawnKey(int currentLevel) const;
    void ComputeKeyCollected(int currentLevel);
    bool HasEnoughKey() const;
    // Spends the keys and shows the room when enough are held; `onClose` runs when the room
    // is left, or at once when it does not open.
    void TryOpenChestRoom(std::function<void()> onClose);

    void Awake() override;
    void OnDestroy() override;

private:
    // A reference that lapses with its object, so a world torn down leaves none behind.
    inline static engine::Ref<ChestRoomKeysManager> instance_;
};

} // namespace game::PalvexPackages::Tech::ChestRoom
