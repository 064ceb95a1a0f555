/*
 * Recomputes the grid's cell size on every update, so changes to the container, padding or spacing
 * take effect without an event.
 */
#include "game/shop/ui/DynamicGridLayoutGroupCanvas.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game::Palvex::Shop::UI {

// Takes padding and gaps off each dimension, divides by the cell count and keeps the smaller side.
// With 3 by 3 cells, padding 10 and spacing 10, a 340 by 500 container gives 100 across and about
// 153 down, so 100.
float DynamicGridLayoutGroupCanvas::CellSide(const glm::vec2 size,
                                             const engine::GridLayoutGroup& grid, const int lines,
                                             const int columns) {
    const int across = std::max(1, columns);
    const int down = std::max(1, lines);
    const engine::Padding& padding = grid.padding;
    const float width =
        (size.x - padding.left - padding.right - grid.spacing.x * static_cast<float>(across - 1)) /
        static_cast<float>(across);
    const float height =
        (size.y - padding.top - padding.bottom - grid.spacing.y * static_cast<float>(down - 1)) /
        static_cast<float>(down);
    // Padding larger than the container would otherwise give a negative side.
    return std::max(0.0f, std::min(width, height));
}

void DynamicGridLayoutGroupCanvas::Update() {
    if (!gridLayoutGroup || !containerRectTransform) {
        return;
    }
    const glm::vec2 size = containerRectTransform->rect().size();
    const float side = CellSide(size, *gridLayoutGroup, line, column);
    gridLayoutGroup->cellSize = glm::vec2(side);
    gridLayoutGroup->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    gridLayoutGroup->constraintCount = std::max(1, column);
}

} // namespace game::Palvex::Shop::UI
