#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;
struct UiDrawContext;

// Base of everything a canvas draws. Graphics draw in hierarchy order (parents before
// children, earlier siblings first), and the pointer hits the last-drawn graphic under it
// whose `raycastTarget` is set.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // Null when the object carries no RectTransform (it is then not drawn).
    RectTransform* rectTransform() const;

    // A control's state tint (pressed, disabled, ...) multiplies the colour without changing it.
    glm::vec4 tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 drawColor() const { return color * tint_; }

    virtual void Populate(const UiDrawContext& context) = 0;
    // The size the graphic would like in a layout group, in canvas units (0 for none).
    virtual glm::vec2 preferredSize() { return glm::vec2(0.0f); }

private:
    glm::vec4 tint_{1.0f};
    mutable Ref<RectTransform> rectTransform_;
};

} // namespace engine
