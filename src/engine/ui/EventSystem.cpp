/*
 * Turns one pointer reading at a time into enter, exit, down, up, click and drag calls on handler
 * components. A raycast picks the target, then hover, press, drag and release run in that order.
 * They share `pointer_`, which remembers the pressed and dragged objects from one reading to the
 * next. Objects remembered between readings are held through Ref handles, so one destroyed
 * meanwhile reads as null and is skipped.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ComponentHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiService.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float BASELINE_DPI = 160.0f;

// Whether an active, enabled component of `object` implements Handler.
template <class Handler> bool Handles(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The nearest object, from `from` upwards, that handles Handler.
template <class Handler> GameObject* FindHandler(GameObject* from) {
    // The search includes the starting object itself, so a graphic that handles the event wins
    // over its parents.
    for (Transform* at = from != nullptr ? &from->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        if (Handles<Handler>(at->gameObject())) {
            return &at->gameObject();
        }
    }
    return nullptr;
}

// Calls `send` on every handler component of `object`. Handlers may destroy or disable
// things, so the list is taken first.
template <class Handler, class Send>
void Execute(GameObject* object, const char* hook, const Send& send) {
    if (object == nullptr) {
        return;
    }
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) {
            targets.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        // Tested just before the call and not while collecting, so a component that an earlier
        // handler disabled is skipped and one it enabled is still called.
        if (component != nullptr && component->isActiveAndEnabled()) {
            CallHook(*component, hook, [&] { send(*dynamic_cast<Handler*>(component)); });
        }
    }
}

// Lists the object and all its ancestors, deepest first; a null start gives an empty chain.
std::vector<GameObject*> Chain(GameObject* from) {
    std::vector<GameObject*> chain;
    for (Transform* at = from != nullptr ? &from->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        chain.push_back(&at->gameObject());
    }
    return chain;
}

} // namespace

EventSystem* EventSystem::current() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    UiService* ui = World::Current().FindService<UiService>();
    return ui != nullptr ? ui->eventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    world().GetService<UiService>().Register(*this);
}

void EventSystem::OnDisable() {
    world().GetService<UiService>().Unregister(*this);
    // An empty target sends exit to everything still hovered. It comes before `pointer_` is reset
    // so those handlers still see the last pointer position.
    UpdateHover(nullptr);
    pointerOver_.Reset();
    pointer_ = {};
}

void EventSystem::Process(UiService& ui) {
    ProcessPointer(ui, Input::mousePosition(), Input::GetMouseButtonDown(0),
                   Input::GetMouseButton(0), Input::GetMouseButtonUp(0));
}

void EventSystem::ProcessPointer(UiService& ui, glm::vec2 position, bool pressed, bool held,
                                 bool released) {
    const std::vector<RaycastResult> hits = ui.RaycastAll(position);
    GameObject* target = hits.empty() ? nullptr : hits.front().gameObject;
    pointerOver_ = target;
    // The movement has to be taken before the stored position is overwritten.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    // Hover goes first, so an object gets its enter before the down of a press that lands on it in
    // the same reading.
    UpdateHover(target);
    if (pressed) {
        Press(target);
    }
    // Accepting `pressed` as well covers readings that report a press without a hold. On that
    // first pass the distance from the press point is zero, so no drag begins unless the threshold
    // is zero or less.
    if (held || pressed) {
        Drag();
    }
    if (released) {
        Release(target);
    }
}

// Compares the old chain of hovered objects with the new one, so ancestors common to both hear
// nothing. Moving from child B to child C of the same panel sends exit to B and enter to C, while
// the panel stays hovered. Exits are sent before enters.
void EventSystem::UpdateHover(GameObject* target) {
    const std::vector<GameObject*> entered = Chain(target);
    std::vector<Ref<GameObject>> stillHovered;
    for (const Ref<GameObject>& old : hovered_) {
        GameObject* object = old.Get();
        if (object == nullptr) {
            continue;
        }
        if (std::find(entered.begin(), entered.end(), object) == entered.end()) {
            Execute<PointerExitHandler>(object, "OnPointerExit",
                                        [&](auto& h) { h.OnPointerExit(pointer_); });
        } else {
            stillHovered.emplace_back(object);
        }
    }
    for (GameObject* object : entered) {
        const bool known = std::any_of(stillHovered.begin(), stillHovered.end(),
                                       [object](const auto& ref) { return ref == object; });
        if (!known) {
            Execute<PointerEnterHandler>(object, "OnPointerEnter",
                                         [&](auto& h) { h.OnPointerEnter(pointer_); });
        }
    }
    hovered_.clear();
    for (GameObject* object : entered) {
        hovered_.emplace_back(object);
    }
}

// Starts a new press and forgets any earlier drag. The nearest down handler owns the press;
// without one, the nearest click handler does, so a control that only handles clicks can still be
// pressed.
void EventSystem::Press(GameObject* target) {
    pointer_.pressPosition = pointer_.position;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    GameObject* pressed = FindHandler<PointerDownHandler>(target);
    if (pressed != nullptr) {
        Execute<PointerDownHandler>(pressed, "OnPointerDown",
                                    [&](auto& h) { h.OnPointerDown(pointer_); });
    } else {
        pressed = FindHandler<PointerClickHandler>(target);
    }
    pointer_.pointerPress = pressed;
    // Looked up separately from the press, so the two can differ: a button may own the press while
    // a scroll view above it owns the drag.
    pointer_.pointerDrag = FindHandler<DragHandler>(target);
}

// Waits for the pointer to leave the threshold, then begins the drag. That reading sends only
// OnBeginDrag; OnDrag starts with the next one that moves.
void EventSystem::Drag() {
    GameObject* dragged = pointer_.pointerDrag.Get();
    if (dragged == nullptr) {
        return;
    }
    if (!pointer_.dragging) {
        // The threshold grows with screen density but never shrinks: 10 pixels become 20 at 320
        // dpi and stay 10 at 96 dpi.
        const float threshold = pixelDragThreshold * std::max(1.0f, Screen::dpi() / BASELINE_DPI);
        // Measured from the press point and not from the last reading, so a slow drag adds up and
        // still crosses the threshold.
        if (glm::length(pointer_.position - pointer_.pressPosition) < threshold) {
            return;
        }
        pointer_.dragging = true;
        Execute<DragHandler>(dragged, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(pointer_); });
        // A press on a control inside a scroll view becomes the view's drag, not a click.
        if (GameObject* pressed = pointer_.pointerPress.Get(); pressed != dragged) {
            // An object that owns both the press and the drag skips this, and so keeps its press
            // until release. A null `pressed` is ignored by Execute.
            Execute<PointerUpHandler>(pressed, "OnPointerUp",
                                      [&](auto& h) { h.OnPointerUp(pointer_); });
            pointer_.pointerPress.Reset();
            pointer_.eligibleForClick = false;
        }
        return;
    }
    if (pointer_.delta != glm::vec2(0.0f)) {
        Execute<DragHandler>(dragged, "OnDrag", [&](auto& h) { h.OnDrag(pointer_); });
    }
}

// Sends up, then click, then end of drag, and clears the press state last because the handlers
// receive it. A press already handed over to a drag gets no second up here.
void EventSystem::Release(GameObject* target) {
    if (GameObject* pressed = pointer_.pointerPress.Get()) {
        Execute<PointerUpHandler>(pressed, "OnPointerUp",
                                  [&](auto& h) { h.OnPointerUp(pointer_); });
        // The release must resolve to the same object as the press. Pressing a button's label and
        // releasing on its icon still clicks, since both lead up to the button; releasing
        // elsewhere does not.
        if (pointer_.eligibleForClick && FindHandler<PointerClickHandler>(target) == pressed) {
            Execute<PointerClickHandler>(pressed, "OnPointerClick",
                                         [&](auto& h) { h.OnPointerClick(pointer_); });
        }
    }
    if (pointer_.dragging) {
        Execute<DragHandler>(pointer_.pointerDrag.Get(), "OnEndDrag",
                             [&](auto& h) { h.OnEndDrag(pointer_); });
    }
    // Without this reset, a later reading with the button held but no new press could resume the
    // old drag.
    pointer_.pointerPress.Reset();
    pointer_.pointerDrag.Reset();
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
}

} // namespace engine
