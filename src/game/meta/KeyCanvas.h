#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenBase.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

namespace PalvexPackages::Tech::ChestRoom {
class ChestRoomKeysManager;
}

// The key counter of the run: it shows the held keys for a moment after each pick-up.
class KeyCanvas : public engine::Component {
public:
    // One pair per key slot.
    std::vector<engine::Ref<engine::GameObject>> DisabledKeys;
    std::vector<engine::Ref<engine::GameObject>> EnableKeys;
    engine::Ref<engine::GameObject> Root;

    void ShowKeys(int held);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<PalvexPackages::Tech::ChestRoom::ChestRoomKeysManager> manager_;
    engine::Event<>::Subscription subscription_;
    engine::TweenPtr hide_;
};

} // namespace game
