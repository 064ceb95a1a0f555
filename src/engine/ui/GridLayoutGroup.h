#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of `cellSize`, filling rows (or columns) from the top left; the block of
// cells is aligned in the rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    // Horizontal fills a row before the next.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout(RectTransform& self) override;
    float PreferredSize(RectTransform& self, int axis) override;

private:
    // Columns and rows for `count` children in `self`.
    glm::ivec2 GridShape(RectTransform& self, int count) const;
};

} // namespace engine
