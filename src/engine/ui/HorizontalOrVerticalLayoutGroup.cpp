/*
 * Lays children out along the line and across it as two separate passes. Along the line they
 * compete for space, so all sizes are totalled before any child is placed; across it each child is
 * sized and aligned by itself. The preferred size follows the same split, adding up sizes along
 * the line and taking the largest across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

struct Slot {
    LayoutSizes sizes;
    float own = 0.0f;
};

} // namespace

void HorizontalOrVerticalLayoutGroup::SetLayout(RectTransform& self) {
    const std::vector<RectTransform*> children = LayoutChildren(self);
    if (children.empty()) {
        return;
    }
    LayoutAlong(self, children);
    LayoutAcross(self, children);
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(RectTransform& self,
                                                  const std::vector<RectTransform*>& children) {
    const int axis = axis_;
    std::vector<Slot> slots;
    slots.reserve(children.size());
    float totalMin = 0.0f;
    float totalPreferred = 0.0f;
    float totalFlexible = 0.0f;
    for (RectTransform* child : children) {
        Slot slot;
        slot.own = child->rect().size()[axis];
        if (Controls(axis)) {
            slot.sizes = GetLayoutSizes(*child, axis);
        } else {
            // Equal minimum and preferred sizes stop shrinking from affecting a child that keeps
            // its own size. Its flexibility still counts, and widens the slot around it.
            slot.sizes.min = slot.sizes.preferred = slot.own;
            slot.sizes.flexible = GetLayoutSizes(*child, axis).flexible;
        }
        if (Expands(axis)) {
            // A floor, not a replacement: children that are already more flexible keep their
            // larger share.
            slot.sizes.flexible = std::max(slot.sizes.flexible, 1.0f);
        }
        totalMin += slot.sizes.min;
        totalPreferred += slot.sizes.preferred;
        totalFlexible += slot.sizes.flexible;
        slots.push_back(slot);
    }
    // Relies on SetLayout having returned for an empty list, as the unsigned subtraction would
    // wrap.
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    const float available = InnerSize(self)[axis] - gaps;
    float start = 0.0f;
    float shrink = 1.0f;
    float spare = 0.0f;
    if (available >= totalPreferred) {
        spare = available - totalPreferred;
        // Alignment moves the line only when no child is flexible; otherwise the spare space is
        // shared out below.
        if (totalFlexible <= 0.0f) {
            start = spare * AlignmentFraction(axis);
        }
    } else if (totalPreferred > totalMin) {
        // With 150 available, a total minimum of 100 and a total preferred size of 200, this is
        // 0.5, so a child between 40 and 80 gets 60. Below the total minimum it stops at 0, and
        // the children keep their minimums and overflow.
        shrink = std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    float position = PaddingStart(axis) + start;
    for (size_t i = 0; i < children.size(); ++i) {
        const Slot& slot = slots[i];
        float length = slot.sizes.min + (slot.sizes.preferred - slot.sizes.min) * shrink;
        if (totalFlexible > 0.0f) {
            // A spare 90 between flexibilities 1 and 2 adds 30 and 60. When space is short,
            // `spare` is zero and nothing is added.
            length += spare * slot.sizes.flexible / totalFlexible;
        }
        const float size = Controls(axis) ? length : slot.own;
        // A child that keeps its size is aligned inside its slot; for a controlled one both
        // lengths are equal and the inset is just the position.
        const float inset = position + (length - size) * AlignmentFraction(axis);
        children[i]->SetInsetAndSize(axis, inset, size);
        position += length + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutAcross(RectTransform& self,
                                                   const std::vector<RectTransform*>& children) {
    const int axis = 1 - axis_;
    const float inner = InnerSize(self)[axis];
    for (RectTransform* child : children) {
        float size = child->rect().size()[axis];
        if (Controls(axis)) {
            const LayoutSizes sizes = GetLayoutSizes(*child, axis);
            // A stretching child fills the inner size but never goes below its minimum, so it may
            // stick out of the group.
            size = Expands(axis) || sizes.flexible > 0.0f ? std::max(inner, sizes.min)
                                                          : sizes.preferred;
        }
        const float inset = PaddingStart(axis) + (inner - size) * AlignmentFraction(axis);
        child->SetInsetAndSize(axis, inset, size);
    }
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(RectTransform& self, int axis) {
    const std::vector<RectTransform*> children = LayoutChildren(self);
    float size = 0.0f;
    for (RectTransform* child : children) {
        const float preferred =
            Controls(axis) ? GetLayoutSizes(*child, axis).preferred : child->rect().size()[axis];
        size = axis == axis_ ? size + preferred : std::max(size, preferred);
    }
    // Three children of 50 with spacing 10 give 150 + 20. The check avoids the wrap of `size() -
    // 1` on an empty list.
    if (axis == axis_ && !children.empty()) {
        size += spacing * static_cast<float>(children.size() - 1);
    }
    return size + PaddingTotal(axis);
}

} // namespace engine
