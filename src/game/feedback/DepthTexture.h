#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

// Has its camera render a depth texture, for effects that read the scene's depth.
class DepthTexture : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;

    void Start() override;
};

} // namespace game
