#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace content::demo {

// Slides the texture of its renderer's own material, in texture widths per second.
class TextureScroller : public engine::Component {
public:
    explicit TextureScroller(glm::vec2 speed) : speed_(speed) {}

    void Update() override;

private:
    glm::vec2 speed_;
};

} // namespace content::demo
