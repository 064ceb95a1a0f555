/*
 * Derives a column and row count from the number of children, then puts each child in a cell of
 * fixed size. Layout and preferred size both go through GridShape, so they agree on the shape for
 * a given width and child count.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 GridLayoutGroup::GridShape(RectTransform& self, int count) const {
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up so the last children still get a column: 7 children in 3 rows need (7 + 2) / 3
        // = 3.
        columns = std::max(1, (count + fixed - 1) / fixed);
    } else {
        const float step = cellSize.x + spacing.x;
        // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 320
        // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps an exact
        // fit from rounding down.
        const float room = InnerSize(self).x + spacing.x;
        columns = step > 0.0f ? std::max(1, static_cast<int>(std::floor(room / step + 1e-4f))) : 1;
    }
    const int rows = constraint == Constraint::FixedRowCount
                         ? fixed
                         : std::max(1, (count + columns - 1) / columns);
    return {columns, rows};
}

void GridLayoutGroup::SetLayout(RectTransform& self) {
    const std::vector<RectTransform*> children = LayoutChildren(self);
    if (children.empty()) {
        return;
    }
    const int count = static_cast<int>(children.size());
    const glm::ivec2 shape = GridShape(self, count);
    // Limits the block to cells that can be filled, so two children in a five-column grid are
    // aligned as a block of two.
    const glm::ivec2 used(std::min(shape.x, count), std::min(shape.y, count));
    const glm::vec2 block = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
    const glm::vec2 free = InnerSize(self) - block;
    const glm::vec2 start(PaddingStart(0) + free.x * AlignmentFraction(0),
                          PaddingStart(1) + free.y * AlignmentFraction(1));
    for (int i = 0; i < count; ++i) {
        // Going down first, with 3 rows, child 4 lands in column 1, row 1.
        const int column = startAxis == Axis::Horizontal ? i % shape.x : i / shape.y;
        const int row = startAxis == Axis::Horizontal ? i / shape.x : i % shape.y;
        RectTransform* child = children[static_cast<size_t>(i)];
        child->SetInsetAndSize(0, start.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                               cellSize.x);
        child->SetInsetAndSize(1, start.y + static_cast<float>(row) * (cellSize.y + spacing.y),
                               cellSize.y);
    }
}

// A flexible grid counts columns from the rectangle's current width, so its preferred height
// changes with that width.
float GridLayoutGroup::PreferredSize(RectTransform& self, int axis) {
    const int count = static_cast<int>(LayoutChildren(self).size());
    if (count == 0) {
        return PaddingTotal(axis);
    }
    const glm::ivec2 shape = GridShape(self, count);
    const int cells = std::min(shape[axis], count);
    return static_cast<float>(cells) * cellSize[axis] +
           static_cast<float>(cells - 1) * spacing[axis] + PaddingTotal(axis);
}

} // namespace engine
