/*
 * Sets the camera's depth mode once at start, replacing the mode it had, or warns when no camera
 * is assigned.
 */
#include "game/feedback/DepthTexture.h"

#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

namespace game {

void DepthTexture::Start() {
    if (!cam) {
        spdlog::warn("'{}' has no camera to give a depth texture", gameObject().name);
        return;
    }
    cam->depthTextureMode = engine::DepthTextureMode::Depth;
}

} // namespace game
