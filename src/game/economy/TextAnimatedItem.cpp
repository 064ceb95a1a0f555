/*
 * Fills the text and rectangle references from its own object, keeping those already assigned.
 */
#include "game/economy/TextAnimatedItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void TextAnimatedItem::Awake() {
    if (!Text) {
        Text = GetComponent<engine::Text>();
    }
    if (!Tr) {
        Tr = GetComponent<engine::RectTransform>();
    }
}

} // namespace game
