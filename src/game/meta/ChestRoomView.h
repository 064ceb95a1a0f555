#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/feedback/SoundInfo.h"

namespace engine {
class Transform;
}

namespace game::Palvex::Meta::RVModules::UI {

class BestRewardArea;
class Chest;
class ChestArea;
class KeyArea;

// What the chest room shows: the grid of chests, the row of keys and the best prize.
class ChestRoomView : public engine::Component {
public:
    engine::Ref<ChestArea> chestArea;
    engine::Ref<KeyArea> keyArea;
    engine::Ref<BestRewardArea> bestRewardArea;
    engine::Ref<Chest> currentChest;
    SoundInfo ChestOpenSound;
    SoundInfo BigGemSound;
    // Keys at the start and at each refill.
    int keysMax = 3;
    int chestsMax = 9;
    bool lastChestHasOpened = false;

    void OnOpen();
    void FillUpKeys();
    void UseAKey(Chest& chest);
    // The lid is off: the chest takes the next prize and it is paid.
    void OpenChest(Chest& chest);
    void PlayCollect();
    void OnChestOpened();
    void DisposeManaged();
    // The chest being opened, where its coins fly from.
    engine::Transform* Root() const;
};

} // namespace game::Palvex::Meta::RVModules::UI
