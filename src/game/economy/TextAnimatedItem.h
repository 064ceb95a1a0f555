#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

// The pooled amount text of the reward animator.
class TextAnimatedItem : public engine::Component {
public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::RectTransform> Tr;

    void Awake() override;
};

} // namespace game
