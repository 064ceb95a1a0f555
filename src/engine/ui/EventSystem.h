#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class GameObject;
class UiService;

// Sends the primary pointer's events to the user interface: enter and exit, press, release,
// click and drags, to the topmost graphic under the pointer (the last drawn; canvas groups
// that do not block raycasts let the pointer through). A scene has one; it runs before the
// components' Update, so by then it knows whether this frame's press is on the interface.
class EventSystem : public Component {
public:
    // The world's active event system; null when there is none.
    static EventSystem* current();

    // Pixels the pointer must move, once pressed, before the press becomes a drag.
    float pixelDragThreshold = 10.0f;

    // Whether a graphic that takes the pointer is under it now.
    bool IsPointerOverGameObject() const { return static_cast<bool>(pointerOver_); }
    GameObject* pointerOverGameObject() const { return pointerOver_.Get(); }
    const PointerEventData& pointer() const { return pointer_; }

    // Reads the pointer from Input and sends this frame's events; the UiService calls it.
    void Process(UiService& ui);
    // The same from given pointer readings, for tools and tests that have no Input.
    void ProcessPointer(UiService& ui, glm::vec2 position, bool pressed, bool held, bool released);

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateHover(GameObject* target);
    void Press(GameObject* target);
    void Drag();
    void Release(GameObject* target);

    PointerEventData pointer_;
    Ref<GameObject> pointerOver_;
    std::vector<Ref<GameObject>> hovered_;
};

} // namespace engine
