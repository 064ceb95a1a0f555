/*
 * Builds the basic user-interface objects in a world and returns references to the component the
 * caller goes on to set up.
 */
#include "engine/ui/UiObjects.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& CreateCanvas(World& world, std::string name, int sortingOrder) {
    GameObject* root = world.CreateGameObject(std::move(name));
    root->AddComponent<RectTransform>();
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return *canvas;
}

// Can be called by every screen: once an event system is found, nothing is added.
void EnsureEventSystem(World& world) {
    if (world.FindObjectOfType<EventSystem>(true) == nullptr) {
        world.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }
}

RectTransform& CreateUiObject(std::string name, Transform& parent) {
    // The child is made in its parent's own world, whichever world is current.
    GameObject* object = parent.gameObject().world().CreateGameObject(std::move(name), &parent);
    return *object->AddComponent<RectTransform>();
}

} // namespace engine
