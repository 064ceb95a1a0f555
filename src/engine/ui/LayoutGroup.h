#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/TextAnchor.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the layout groups: places the object's active children (those with a
// RectTransform that do not ignore layout) inside its rectangle less the padding, pinning
// each to its top-left edge.
class LayoutGroup : public Component, public LayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the group would like along an axis, for a group inside another.
    virtual float PreferredSize(RectTransform& self, int axis) = 0;

protected:
    static std::vector<RectTransform*> LayoutChildren(RectTransform& self);
    glm::vec2 InnerSize(RectTransform& self) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    // How far along the free space the alignment puts content: 0 at the left or top edge.
    float AlignmentFraction(int axis) const;
};

} // namespace engine
