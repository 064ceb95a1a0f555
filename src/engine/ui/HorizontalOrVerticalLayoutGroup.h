#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines the children up along one axis with `spacing` between them. With a child's size
// controlled, the group sets it from the child's layout sizes (shrinking towards the minimum
// when space is short, sharing spare space by flexibility); otherwise the child keeps its own
// size. Forcing expansion makes every child flexible along the line and fills the cross axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout(RectTransform& self) override;
    float PreferredSize(RectTransform& self, int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }
    void LayoutAlong(RectTransform& self, const std::vector<RectTransform*>& children);
    void LayoutAcross(RectTransform& self, const std::vector<RectTransform*>& children);

    int axis_;
};

} // namespace engine
