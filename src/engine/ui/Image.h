#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace engine {

// A sprite (a plain or rounded shape by default) in its rectangle, in a colour, optionally
// with a vertical gradient and only partly filled, for bars, gauges and rings.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills grow from the left (0) or right (1); vertical ones from the bottom (0)
    // or top (1); radial ones start at the bottom (0), right (1), top (2) or left (3).
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    Sprite sprite;
    // Canvas units; the larger of this and the sprite's own radius rounds the corners.
    float cornerRadius = 0.0f;
    // The colour at the bottom edge, blending up to `color` at the top.
    std::optional<glm::vec4> gradientBottom;
    // Fits the sprite's aspect inside the rectangle, centred.
    bool preserveAspect = false;

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void Populate(const UiDrawContext& context) override;
    glm::vec2 preferredSize() override { return sprite.nativeSize(); }

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
