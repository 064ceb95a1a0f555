#pragma once

namespace engine {

class RectTransform;

// The sizes a layout group reads from one child along one axis (0 x, 1 y), in canvas units.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// From the child's LayoutElement where it says, else its layout group, else its graphic.
LayoutSizes GetLayoutSizes(RectTransform& child, int axis);
bool IgnoresLayout(const RectTransform& child);

} // namespace engine
