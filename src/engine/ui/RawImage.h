#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <memory>

namespace engine {

class Texture;

// A whole texture (such as a camera's render texture) in its rectangle, in a colour.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in 0..1 (rows from the bottom).
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // Canvas units.
    float cornerRadius = 0.0f;

    void Populate(const UiDrawContext& context) override;
    glm::vec2 preferredSize() override;
};

} // namespace engine
