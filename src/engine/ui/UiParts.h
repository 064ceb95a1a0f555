#pragma once

#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class LayoutController;
class LayoutElement;
class LayoutGroup;
class RectMask;

// The user-interface components of one object, sorted by kind. The canvas reads them for every
// object every frame, so they are kept and sorted again only when the object's component list
// changes.
class UiParts {
public:
    // Brings the lists up to date with the object's components.
    void Refresh(const GameObject& object);

    std::vector<CanvasGroup*> groups;
    // Each with the component it is, for its enabled switch.
    std::vector<std::pair<Component*, LayoutController*>> controllers;
    std::vector<Graphic*> graphics;
    // The first of each kind.
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;

private:
    // Handles, not addresses: a new component made where a destroyed one was must not pass
    // for it.
    std::vector<Ref<Component>> seen_;
};

} // namespace engine
