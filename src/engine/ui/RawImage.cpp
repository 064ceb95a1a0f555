/*
 * Draws a texture as one quad whose vertices carry the position, texture coordinates and shape
 * data, and reports the shown part's pixel size as its preferred size.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void RawImage::Populate(const UiDrawContext& context) {
    const RectTransform* rectTransform = this->rectTransform();
    if (!texture || rectTransform == nullptr) {
        return;
    }
    const Rect rect = rectTransform->rect();
    glm::vec4 color = drawColor();
    color.w *= context.groupAlpha;
    // An empty rectangle or a fully transparent colour adds no quad at all.
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.w <= 0.0f) {
        return;
    }
    UiVertex base;
    base.mode = static_cast<float>(UiDrawMode::Texture);
    base.color = PackColor(color);
    // Half the size goes with the centre-based local coordinates below: a 100 by 40 rectangle has
    // halves 50 and 20, and corners from (-50, -20) to (50, 20). Without a positive radius, -1 is
    // passed.
    base.shape = {rect.width * 0.5f, rect.height * 0.5f, cornerRadius > 0.0f ? cornerRadius : -1.0f,
                  0.0f};
    const glm::vec2 corners[4] = {
        rect.min(), {rect.x, rect.y + rect.height}, rect.max(), {rect.x + rect.width, rect.y}};
    // Same corner order as above (lower left, upper left, upper right, lower right); the two must
    // stay in step or the texture is twisted.
    const glm::vec2 uvs[4] = {uvRect.min(),
                              {uvRect.x, uvRect.y + uvRect.height},
                              uvRect.max(),
                              {uvRect.x + uvRect.width, uvRect.y}};
    UiVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = base;
        quad[i].position = corners[i];
        quad[i].uv = uvs[i];
        quad[i].local = corners[i] - rect.center();
    }
    context.Add(quad, texture.get());
}

glm::vec2 RawImage::preferredSize() {
    if (!texture) {
        return glm::vec2(0.0f);
    }
    return {static_cast<float>(texture->width()) * uvRect.width,
            static_cast<float>(texture->height()) * uvRect.height};
}

} // namespace engine
