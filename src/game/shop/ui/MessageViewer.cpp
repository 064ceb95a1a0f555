/*
 * Shows a page's note and sets its width to leave room for the buttons next to it.
 */
#include "game/shop/ui/MessageViewer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game::Palvex::Shop::UI {

void MessageViewer::Show(const std::string& message, const int buttonsBeside) {
    gameObject().SetActive(true);
    if (text) {
        text->SetText(message);
    }
    if (auto* const rect = gameObject().GetComponent<engine::RectTransform>()) {
        // With the defaults, one button leaves 600 - 200 = 400; four would give -200, which the
        // clamp below turns into 0.
        const float width = initialWidth - buttonWidth * static_cast<float>(buttonsBeside);
        rect->SetSizeWithCurrentAnchors(0, std::max(0.0f, width));
    }
}

} // namespace game::Palvex::Shop::UI
