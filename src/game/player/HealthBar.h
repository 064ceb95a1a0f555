#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace game {

// An optional on-screen health bar: a copy of `templateName` whose first child is the fill.
struct HealthBar {
    std::string templateName;
    float yOffset = 0.0f;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> object;

    // Takes over a fresh copy of the bar: hidden until the health first drops.
    void Set(engine::GameObject& copy);
};

} // namespace game
