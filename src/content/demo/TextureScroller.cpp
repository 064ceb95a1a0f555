/*
 * Moves a material's texture offset by speed times frame time, and does nothing on an object
 * without a MeshRenderer.
 */
#include "content/demo/TextureScroller.h"

#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

#include <cmath>

namespace content::demo {

void TextureScroller::Update() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) {
        return;
    }
    glm::vec2& offset = renderer->material().textureOffset;
    // Keeping only the fraction stops the offset from growing and losing precision. It works for
    // negative speeds too: -0.02 becomes 0.98.
    offset = glm::fract(offset + speed_ * engine::Time::deltaTime());
}

} // namespace content::demo
