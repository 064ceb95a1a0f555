#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace game {

// One pooled currency icon of the reward animator.
class ImageAnimationItem : public engine::Component {
public:
    engine::Ref<engine::Image> Img;
    engine::Ref<engine::RectTransform> Tr;
    // The icon the template drew, put back when a call's own icon is taken off.
    engine::Sprite baseSprite;

    void RestoreSprite();
    void Awake() override;
};

} // namespace game
