/*
 * Creates the tagged main camera with its lens, follow script and audio listener, and a
 * directional light beside it. Values come from PlayerTuning, and the tag is what lets other code
 * look the camera up.
 */
#include "content/player/CameraObjects.h"

#include "content/player/PlayerTuning.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/player/CamScript.h"

namespace content {

void AddCameraObjects(engine::World& world) {
    using namespace content::player;
    engine::GameObject* const camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition(CAMERA_OFFSET);
    camera->transform().SetEulerAngles({CAMERA_PITCH, 0.0f, 0.0f});
    auto* const lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = CAMERA_FIELD_OF_VIEW;
    lens->farClipPlane = CAMERA_FAR_CLIP;
    lens->clearFlags = engine::CameraClearFlags::SolidColor;
    // The background has the same colour as the fog, so distant geometry fades into it without an
    // edge. The far clip likewise goes to both the lens and the follow script and must match.
    lens->backgroundColor = FOG_COLOR;
    auto* const follow = camera->AddComponent<game::CamScript>();
    follow->adSizeOffset = TABLET_CAMERA_OFFSET;
    follow->adSizeXAngle = TABLET_CAMERA_PITCH;
    follow->androidFogColor = FOG_COLOR;
    follow->farClip = CAMERA_FAR_CLIP;
    follow->fogStart = FOG_START;
    follow->fogEnd = FOG_END;
    camera->AddComponent<engine::AudioListener>();

    engine::GameObject* const sun = world.CreateGameObject("Directional Light");
    sun->transform().SetEulerAngles(SUN_EULER);
    sun->AddComponent<engine::Light>()->color = SUN_COLOR;
}

} // namespace content
