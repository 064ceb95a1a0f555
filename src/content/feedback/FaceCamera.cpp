/*
 * Copies the main camera's rotation onto the object in LateUpdate, and leaves the object as it is
 * without a main camera.
 */
#include "content/feedback/FaceCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content::feedback {

void FaceCamera::LateUpdate() {
    if (const engine::Camera* camera = engine::Camera::main()) {
        transform().SetRotation(camera->transform().rotation());
    }
}

} // namespace content::feedback
