/*
 * Binds a bar to its on-screen copy, hiding it and looking up its parts.
 */
#include "game/player/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <spdlog/spdlog.h>

namespace game {

void HealthBar::Set(engine::GameObject& copy) {
    object = &copy;
    copy.SetActive(false);
    rt = copy.GetComponent<engine::RectTransform>();
    const auto& children = copy.transform().children();
    // `fill` ends up null both without children and when the first child has no image, so users of
    // it must test.
    fill =
        children.empty() ? nullptr : children.front()->gameObject().GetComponent<engine::Image>();
    if (!fill) {
        spdlog::warn("health bar '{}' has no fill image in its first child", copy.name);
    }
}

} // namespace game
