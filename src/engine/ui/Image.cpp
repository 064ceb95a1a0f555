/*
 * Builds an image's vertices from its sprite, colours and fill. Populate gathers the rectangle,
 * colours, shape and texture into one ImageFrame, then emits a single box or, for a radial fill, a
 * fan of triangles. Each vertex is derived from its position in the full rectangle, so a partial
 * fill reveals part of the picture instead of squeezing all of it into less space.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float EPSILON = 1e-4f;

// What every vertex of one image shares, and how a point of its rectangle becomes a vertex.
struct ImageFrame {
    Rect rect;
    Rect uv;
    glm::vec4 top{1.0f};
    glm::vec4 bottom{1.0f};
    UiVertex base;

    // Turns the point into a fraction from 0 at the lower corner to 1 at the upper one, and uses
    // it for both texture position and gradient. The rectangle must not be empty, as its size is a
    // divisor.
    UiVertex At(glm::vec2 point) const {
        UiVertex vertex = base;
        const glm::vec2 t = (point - rect.min()) / rect.size();
        vertex.position = point;
        vertex.uv = uv.min() + t * uv.size();
        vertex.local = point - rect.center();
        vertex.color = PackColor(glm::mix(bottom, top, t.y));
        return vertex;
    }
};

void AddBox(const UiDrawContext& context, const ImageFrame& frame, glm::vec2 low, glm::vec2 high,
            Texture* texture) {
    UiVertex quad[4] = {frame.At(low), frame.At({low.x, high.y}), frame.At(high),
                        frame.At({high.x, low.y})};
    context.Add(quad, texture);
}

// Angles run counterclockwise from the right; an origin not listed starts at the bottom.
float StartAngle(int origin) {
    switch (origin) {
    case Image::RadialRight:
        return 0.0f;
    case Image::RadialTop:
        return 90.0f;
    case Image::RadialLeft:
        return 180.0f;
    default:
        return 270.0f;
    }
}

// The rectangle's edge in the direction of `degrees`, measured as if it were square, so a
// fill of one half covers half the rectangle whatever its shape.
glm::vec2 EdgePoint(const Rect& rect, float degrees) {
    const float radians = glm::radians(degrees);
    const glm::vec2 direction(std::cos(radians), std::sin(radians));
    // Dividing by the larger component pushes the direction out to the edge of a square: 45
    // degrees becomes (1, 1), exactly a corner. The larger component of a unit vector is at least
    // about 0.7, so it is never zero.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return rect.center() + direction / reach * (rect.size() * 0.5f);
}

void AddRadial(const UiDrawContext& context, const ImageFrame& frame, float amount, int origin,
               bool clockwise, Texture* texture) {
    const float start = StartAngle(origin);
    const float turn = clockwise ? -1.0f : 1.0f;
    // A clockwise half from the top runs from 90 to -90. It passes the corners at 45 and -45, so
    // the angles are 90, 45, -45, -90 and three triangles are drawn.
    const float end = start + turn * amount * 360.0f;
    std::vector<float> angles = {start};
    // The corners passed on the way split the fill into triangles with straight outer edges.
    float corner = clockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                             : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
    if (std::abs(corner - start) < EPSILON) {
        corner += turn * 90.0f;
    }
    // Multiplying by `turn` lets one test serve both directions, and the tolerance avoids a sliver
    // when the fill ends on a corner.
    while (turn * (end - corner) > EPSILON) {
        angles.push_back(corner);
        corner += turn * 90.0f;
    }
    angles.push_back(end);
    const glm::vec2 center = frame.rect.center();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        UiVertex triangle[3] = {frame.At(center), frame.At(EdgePoint(frame.rect, angles[i])),
                                frame.At(EdgePoint(frame.rect, angles[i + 1]))};
        context.Add(triangle, texture);
    }
}

// Shrinks one side and centres the result: a 200×100 rectangle at aspect 1 becomes 100×100, moved
// right by 50. An aspect of zero or less leaves the rectangle alone.
Rect FitAspect(const Rect& rect, float aspect) {
    if (aspect <= 0.0f) {
        return rect;
    }
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * 0.5f;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * 0.5f;
    }
    return fitted;
}

} // namespace

void Image::SetFillAmount(float amount) {
    // Finiteness is checked first because NaN would pass through the clamp; infinities also become
    // 0, not 1.
    fillAmount_ = std::clamp(std::isfinite(amount) ? amount : 0.0f, 0.0f, 1.0f);
}

void Image::Populate(const UiDrawContext& context) {
    const RectTransform* rectTransform = this->rectTransform();
    if (sprite.empty() || rectTransform == nullptr) {
        return;
    }
    ImageFrame frame;
    frame.rect = rectTransform->rect();
    // Also protects the divisions by width and height in FitAspect and ImageFrame.
    if (frame.rect.width <= 0.0f || frame.rect.height <= 0.0f) {
        return;
    }
    if (preserveAspect) {
        frame.rect = FitAspect(frame.rect, sprite.aspect());
    }
    frame.top = drawColor();
    // The gradient colour replaces the image's own colour at the bottom, so the tint has to be
    // applied again to keep control states visible there.
    frame.bottom = gradientBottom ? *gradientBottom * tint() : frame.top;
    frame.top.w *= context.groupAlpha;
    frame.bottom.w *= context.groupAlpha;
    // Both ends must be invisible to skip drawing, as a gradient may fade out at just one of them.
    if (frame.top.w <= 0.0f && frame.bottom.w <= 0.0f) {
        return;
    }
    const float radius = std::max(cornerRadius, sprite.cornerRadius());
    const float ring = sprite.ringWidth();
    // Half sizes come from the rectangle after aspect fitting. The radius becomes -1 only when
    // there is neither rounding nor a ring; a ring with square corners keeps radius 0.
    frame.base.shape = {frame.rect.width * 0.5f, frame.rect.height * 0.5f,
                        radius <= 0.0f && ring <= 0.0f ? -1.0f : radius, ring};
    Texture* texture = nullptr;
    switch (sprite.kind()) {
    case Sprite::Kind::Shape:
        frame.base.mode = static_cast<float>(UiDrawMode::Solid);
        break;
    case Sprite::Kind::Texture:
        frame.base.mode = static_cast<float>(UiDrawMode::Texture);
        frame.uv = sprite.TextureRect();
        texture = sprite.texture();
        break;
    case Sprite::Kind::Emoji: {
        frame.base.mode = static_cast<float>(UiDrawMode::PremultipliedTexture);
        // The floor keeps a zero height from dividing by zero below.
        const float heightEm = std::max(sprite.emojiHeightEm(), EPSILON);
        // Converts the height on screen to pixels per em: 50 units at 2 pixels each and 1.25 em
        // high ask for 80.
        frame.uv = sprite.TextureRect(frame.rect.height * context.pixelsPerUnit / heightEm);
        texture = sprite.texture();
        break;
    }
    }
    const glm::vec2 low = frame.rect.min();
    const glm::vec2 high = frame.rect.max();
    // A nearly full fill counts as full, so even a radial image is then drawn as one box.
    if (type == Type::Simple || fillAmount_ >= 1.0f - EPSILON) {
        AddBox(context, frame, low, high, texture);
        return;
    }
    if (fillAmount_ <= EPSILON) {
        return;
    }
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        // A quarter of a 200-wide image filled from the right covers 150 to 200 and shows the
        // sprite's last quarter. Origins other than Right fill from the left.
        const float width = frame.rect.width * fillAmount_;
        if (fillOrigin == Right) {
            AddBox(context, frame, {high.x - width, low.y}, high, texture);
        } else {
            AddBox(context, frame, low, {low.x + width, high.y}, texture);
        }
        break;
    }
    case FillMethod::Vertical: {
        // Heights grow upwards, so filling from the top lowers the bottom edge and any other
        // origin raises the top edge from the bottom.
        const float height = frame.rect.height * fillAmount_;
        if (fillOrigin == Top) {
            AddBox(context, frame, {low.x, high.y - height}, high, texture);
        } else {
            AddBox(context, frame, low, {high.x, low.y + height}, texture);
        }
        break;
    }
    case FillMethod::Radial360:
        AddRadial(context, frame, fillAmount_, fillOrigin, fillClockwise, texture);
        break;
    }
}

} // namespace engine
