#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game::Palvex::Meta::RVModules::UI {

class Chest;
class ChestRoomView;

// The grid of chests.
class ChestArea : public engine::Component {
public:
    // Template name of one chest.
    std::string chest;
    engine::Ref<engine::Transform> chestGrid;
    std::vector<engine::Ref<Chest>> chests;

    // Tops the grid up to `count` chests and closes every one, each appearing 0.1 s after the
    // one before.
    void FillGrid(int count, ChestRoomView& view);
    bool AnyClosed() const;
    void StopIdle();
};

} // namespace game::Palvex::Meta::RVModules::UI
