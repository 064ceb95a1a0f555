/*
 * Sorts one object's components into typed lists and remembers which components it saw. Refresh
 * first compares the object's current list with that memory and returns if nothing differs, which
 * spares the casts. Otherwise it rebuilds everything from scratch.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {

void UiParts::Refresh(const GameObject& object) {
    const auto& components = object.components();
    // Equal sizes are required before the loop, which keeps the index within seen_. A change of
    // order also counts as a difference.
    bool same = components.size() == seen_.size();
    for (size_t i = 0; same && i < components.size(); ++i) {
        same = seen_[i].Get() == components[i].get();
    }
    if (same) {
        return;
    }
    // Everything is emptied first: the single pointers are filled only while null, so an old one
    // left in place would block its replacement.
    seen_.clear();
    groups.clear();
    controllers.clear();
    graphics.clear();
    layoutGroup = nullptr;
    layoutElement = nullptr;
    canvas = nullptr;
    mask = nullptr;
    for (const auto& owned : components) {
        Component* component = owned.get();
        seen_.emplace_back(component);
        // The tests are separate rather than a chain, so a component of several kinds is entered
        // under each of them.
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            groups.push_back(group);
        }
        if (auto* controller = dynamic_cast<LayoutController*>(component)) {
            controllers.emplace_back(component, controller);
        }
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            graphics.push_back(graphic);
        }
        if (auto* found = dynamic_cast<LayoutGroup*>(component); found && !layoutGroup) {
            layoutGroup = found;
        }
        if (auto* found = dynamic_cast<LayoutElement*>(component); found && !layoutElement) {
            layoutElement = found;
        }
        if (auto* found = dynamic_cast<Canvas*>(component); found && canvas == nullptr) {
            canvas = found;
        }
        if (auto* found = dynamic_cast<RectMask*>(component); found && mask == nullptr) {
            mask = found;
        }
    }
}

} // namespace engine
