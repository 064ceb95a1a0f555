/*
 * Multiplies the child count by a fixed size per child, separately for each axis in use. The count
 * is taken once, so children added later do not resize the rectangle.
 */
#include "game/feedback/AutoSizerRectTrans.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <spdlog/spdlog.h>

namespace game {

void AutoSizerRectTrans::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        spdlog::warn("'{}' has no rectangle to size", gameObject().name);
        return;
    }
    const float children = static_cast<float>(transform().childCount());
    if (m_UseHorizontal) {
        // Axis 0 is the width: 4 children at 100 give 400.
        rect->SetSizeWithCurrentAnchors(0, m_ContentSizeX * children);
    }
    if (m_UseVertical) {
        rect->SetSizeWithCurrentAnchors(1, m_ContentSizeY * children);
    }
}

} // namespace game
