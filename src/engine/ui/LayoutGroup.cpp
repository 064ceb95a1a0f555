/*
 * Supplies what layout groups share: which children to place, the room inside the padding, and
 * where alignment puts content within spare room.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren(RectTransform& self) {
    std::vector<RectTransform*> children;
    for (Transform* child : self.transform().children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        RectTransform* rect = child->gameObject().GetComponent<RectTransform>();
        if (rect != nullptr && !IgnoresLayout(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

glm::vec2 LayoutGroup::InnerSize(RectTransform& self) const {
    // Padding larger than the rectangle gives zero rather than a negative size.
    return glm::max(glm::vec2(0.0f),
                    self.rect().size() - glm::vec2(PaddingTotal(0), PaddingTotal(1)));
}

float LayoutGroup::AlignmentFraction(int axis) const {
    const glm::vec2 fraction = AnchorFraction(childAlignment);
    // The anchor's y fraction counts up from the bottom while layout runs down from the top, so 1
    // becomes 0.
    return axis == 0 ? fraction.x : 1.0f - fraction.y;
}

} // namespace engine
