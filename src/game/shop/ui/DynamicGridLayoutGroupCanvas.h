#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

namespace game::Palvex::Shop::UI {

// Keeps a grid's cells square and as large as its container allows for `line` rows of
// `column` cells.
class DynamicGridLayoutGroupCanvas : public engine::Component {
public:
    int line = 3;
    int column = 3;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::RectTransform> containerRectTransform;

    // The side of a square cell in a container of `size`.
    static float CellSide(glm::vec2 size, const engine::GridLayoutGroup& grid, int lines,
                          int columns);

    void Update() override;
};

} // namespace game::Palvex::Shop::UI
