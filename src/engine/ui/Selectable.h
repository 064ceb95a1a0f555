#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/glm.hpp>

namespace engine {

class Graphic;
class RectTransform;

// The state colours a control tints its graphic with.
struct ColorBlock {
    glm::vec4 normal{1.0f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    // Seconds of unscaled time to blend from one state's tint to the next.
    float fadeDuration = 0.1f;
};

// Base of the controls: interactable or not (a canvas group above can disable it too), and a
// tint on its graphic for its state.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    ColorBlock colors;
    // The graphic tinted; the one on the same object when unset.
    Ref<Graphic> targetGraphic;

    // Its own switch and every canvas group above it.
    bool IsInteractable() const;
    State state() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEventData& pointer) override;
    void OnPointerExit(const PointerEventData& pointer) override;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

protected:
    Graphic* target() const;

private:
    glm::vec4 StateColor(State state) const;

    mutable Ref<RectTransform> rect_;
    mutable Ref<Graphic> ownGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    glm::vec4 fadeFrom_{1.0f};
    glm::vec4 fadeTo_{1.0f};
    float fadeElapsed_ = 0.0f;
};

} // namespace engine
