/*
 * Fills the image and rect references from its own object when they are unset, and remembers the
 * starting sprite so that RestoreSprite can undo a later change.
 */
#include "game/economy/ImageAnimationItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ImageAnimationItem::Awake() {
    if (!Img) {
        Img = GetComponent<engine::Image>();
    }
    if (!Tr) {
        Tr = GetComponent<engine::RectTransform>();
    }
    if (engine::Image* image = Img.Get()) {
        baseSprite = image->sprite;
    }
}

void ImageAnimationItem::RestoreSprite() {
    if (engine::Image* image = Img.Get()) {
        image->sprite = baseSprite;
    }
}

} // namespace game
