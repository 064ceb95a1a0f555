#pragma once

#include "engine/tween/TweenBase.h"

#include <glm/glm.hpp>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

// Tweens of user-interface values, on the generic tween core: each plays from the current
// value, targets the component (so it stops when that is destroyed and Tween::Kill finds it)
// and returns the core's handle for eases, delays, loops and callbacks.
namespace Tween {

TweenPtr Fade(CanvasGroup& group, float to, float duration);
// Graphic fades move the colour's alpha only.
TweenPtr Fade(Image& image, float to, float duration);
TweenPtr Fade(Text& text, float to, float duration);
TweenPtr Fade(Graphic& graphic, float to, float duration);
TweenPtr Color(Graphic& graphic, glm::vec4 to, float duration);
TweenPtr TextColor(Text& text, glm::vec4 to, float duration);
TweenPtr FillAmount(Image& image, float to, float duration);
TweenPtr AnchorPos(RectTransform& rect, glm::vec2 to, float duration);
TweenPtr AnchorPosX(RectTransform& rect, float to, float duration);
TweenPtr AnchorPosY(RectTransform& rect, float to, float duration);
TweenPtr SizeDelta(RectTransform& rect, glm::vec2 to, float duration);

} // namespace Tween

} // namespace engine
