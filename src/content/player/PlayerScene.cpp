/*
 * Registers two small street scenes that share one builder and differ only in the camera's angle
 * mode. Building runs in order: render settings, street, camera, player, and last the playing
 * flag. The player template must be registered before either scene loads.
 */
#include "content/player/PlayerScene.h"

#include "content/player/CameraObjects.h"
#include "content/player/PlayerTuning.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GCM.h"
#include "game/player/CamScript.h"

#include <memory>

namespace content::player {

namespace {

constexpr float STREET_LENGTH = 200.0f;
constexpr float STREET_WIDTH = 9.0f;
constexpr float POST_SPACING = 10.0f;
constexpr glm::vec4 ASPHALT{0.45f, 0.46f, 0.5f, 1.0f};
constexpr glm::vec4 CURB{0.92f, 0.3f, 0.3f, 1.0f};
constexpr glm::vec4 POST{0.25f, 0.7f, 0.95f, 1.0f};

void AddBox(engine::World& world, const char* name, const glm::vec3 position, const glm::vec3 size,
            const glm::vec4 color) {
    engine::GameObject* box = world.CreateGameObject(name);
    box->transform().SetPosition(position);
    box->transform().SetLocalScale(size);
    box->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    box->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
}

void BuildScene(engine::World& world, const bool finishView) {
    // Resets first, because a later reset would wipe the horizon colour set next.
    engine::RenderSettings::Reset();
    engine::RenderSettings::skyHorizonColor = FOG_COLOR;
    // Puts the street's centre at 90, so it runs from -10 to 190 and there is ground behind the
    // start.
    const float middle = STREET_LENGTH * 0.5f - 10.0f;
    AddBox(world, "Street", {0.0f, -0.05f, middle}, {STREET_WIDTH, 0.1f, STREET_LENGTH}, ASPHALT);
    for (const float side : {-1.0f, 1.0f}) {
        AddBox(world, "Curb", {side * (STREET_WIDTH * 0.5f + 0.25f), 0.1f, middle},
               {0.5f, 0.3f, STREET_LENGTH}, CURB);
    }
    // The two rows are staggered by half the spacing: left posts stand at 10, 20, 30 and right
    // ones at 15, 25, 35, so one passes every 5 units.
    for (float z = POST_SPACING; z < STREET_LENGTH; z += POST_SPACING) {
        AddBox(world, "Post", {-2.0f, 0.9f, z}, {0.4f, 1.8f, 0.4f}, POST);
        AddBox(world, "Post", {2.0f, 0.9f, z + POST_SPACING * 0.5f}, {0.4f, 1.8f, 0.4f}, POST);
    }
    // The camera first: the player takes its offset when it is made.
    AddCameraObjects(world);
    engine::Instantiate(PLAYER_TEMPLATE);
    // Finds the camera by the tag AddCameraObjects gave it, so the lookup has to come after that
    // call.
    engine::GameObject* const camera = world.FindWithTag("MainCamera");
    if (finishView && camera != nullptr) {
        camera->GetComponent<game::CamScript>()->normalAngle = false;
    }
    game::GCM::Playing = true;
}

} // namespace

void RegisterPlayerScene() {
    engine::SceneManager::Register("PlayerScene",
                                   [](engine::World& world) { BuildScene(world, false); });
    engine::SceneManager::Register("PlayerFinishScene",
                                   [](engine::World& world) { BuildScene(world, true); });
}

} // namespace content::player
