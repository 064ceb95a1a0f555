/*
 * Settles the sizes one child reports to its layout group, one axis at a time. A nested group or
 * else the first graphic proposes a preferred size, and an enabled LayoutElement then overrides
 * what it sets.
 */
#include "engine/ui/LayoutSizes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

bool IgnoresLayout(const RectTransform& child) {
    const LayoutElement* element = child.parts().layoutElement;
    return element != nullptr && element->enabled() && element->ignoreLayout;
}

LayoutSizes GetLayoutSizes(RectTransform& child, int axis) {
    const UiParts& parts = child.parts();
    LayoutSizes sizes;
    // A disabled group is passed over in favour of the graphic. An enabled one asks its own
    // children in turn, so nested groups are measured recursively.
    if (LayoutGroup* group = parts.layoutGroup; group != nullptr && group->enabled()) {
        sizes.preferred = group->PreferredSize(child, axis);
    } else if (!parts.graphics.empty() && parts.graphics.front()->enabled()) {
        sizes.preferred = parts.graphics.front()->preferredSize()[axis];
    }
    if (const LayoutElement* element = parts.layoutElement; element && element->enabled()) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        // Zero counts as an override here; only negative values leave the size as it was.
        if (min >= 0.0f) {
            sizes.min = min;
        }
        if (preferred >= 0.0f) {
            sizes.preferred = preferred;
        }
        if (flexible >= 0.0f) {
            sizes.flexible = flexible;
        }
    }
    // Keeps preferred from falling below min: a min of 50 with a preferred of 30 gives 50.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

} // namespace engine
