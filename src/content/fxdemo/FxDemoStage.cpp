/*
 * Builds the set from scaled primitives in three passes (look and light, street, props) and then
 * adds four characters. Everything goes through Solid, which joins a mesh, a material and a local
 * placement, so sizes and positions are plain numbers that have to agree with each other. The road
 * runs along positive z from the origin, its surface at height 0, and the camera looks down it
 * from behind the player. Callers get only the character transforms; the objects belong to the
 * world.
 */
#include "content/fxdemo/FxDemoStage.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/feedback/MaterialEmissionColorAnim.h"
#include "game/feedback/Rotate.h"
#include "game/feedback/SinusScaler.h"
#include "game/feedback/gameops/Rotate.h"

#include <memory>

namespace content::fxdemo {

namespace {

using engine::GameObject;
using engine::Material;
using engine::World;

constexpr glm::vec4 SKY_TOP{0.32f, 0.62f, 0.98f, 1.0f};
constexpr glm::vec4 SKY_HORIZON{0.82f, 0.92f, 1.0f, 1.0f};
constexpr glm::vec4 ASPHALT{0.42f, 0.43f, 0.47f, 1.0f};
constexpr glm::vec4 SIDEWALK{0.78f, 0.74f, 0.7f, 1.0f};
constexpr glm::vec4 CURB_RED{0.93f, 0.22f, 0.22f, 1.0f};
constexpr glm::vec4 CURB_WHITE{0.97f, 0.97f, 0.97f, 1.0f};
constexpr glm::vec4 SKIN{0.98f, 0.78f, 0.62f, 1.0f};
constexpr glm::vec4 PLAYER_SHIRT{1.0f, 0.82f, 0.1f, 1.0f};
constexpr glm::vec4 PLAYER_GLOVES{0.9f, 0.12f, 0.12f, 1.0f};
constexpr glm::vec4 COIN_GOLD{1.0f, 0.78f, 0.15f, 1.0f};
constexpr glm::vec4 PAD_CYAN{0.1f, 0.75f, 0.9f, 1.0f};
constexpr glm::vec4 HOUSE_COLORS[] = {{0.98f, 0.8f, 0.62f, 1.0f},
                                      {0.7f, 0.85f, 0.98f, 1.0f},
                                      {0.98f, 0.7f, 0.72f, 1.0f},
                                      {0.85f, 0.95f, 0.75f, 1.0f}};
// Read by fixed index 0 to 2 in BuildFxDemoStage, so the list must keep at least three entries.
constexpr glm::vec4 PEDESTRIAN_SHIRTS[] = {
    {0.35f, 0.45f, 0.95f, 1.0f}, {0.2f, 0.7f, 0.45f, 1.0f}, {0.85f, 0.35f, 0.75f, 1.0f}};
constexpr float ROAD_WIDTH = 9.0f;
constexpr float ROAD_LENGTH = 60.0f;

// Makes a new material on each call. To share one among several objects, keep the returned
// pointer, as BuildStreet does for the curbs and sidewalks.
std::shared_ptr<Material> Paint(const char* name, glm::vec4 color, float glossiness = 0.15f) {
    auto material = std::make_shared<Material>(name, color);
    material->glossiness = glossiness;
    return material;
}

// Position and scale are local to the parent, or to the world when no parent is given. A child
// also inherits its parent's scale, which is why Character keeps its roots unscaled.
GameObject& Solid(World& world, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                  const std::shared_ptr<Material>& material, glm::vec3 position, glm::vec3 scale,
                  engine::Transform* parent = nullptr) {
    GameObject* object = world.CreateGameObject(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>(mesh);
    object->AddComponent<engine::MeshRenderer>(material);
    return *object;
}

void BuildLookAndLight(World& world) {
    // Render settings are global, so values left by another scene are cleared first. Resetting
    // after the assignments below would wipe them.
    engine::RenderSettings::Reset();
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = SKY_HORIZON;
    // The fog takes the horizon colour and is complete at 60 units. The road ends at z 60 while
    // the camera stands at z -3.4, so its far edge is over 63 units away and fades into the sky
    // instead of showing a hard end. The far clip plane at 81 lies beyond that edge, so nothing is
    // cut off before the fog hides it.
    engine::RenderSettings::fogStartDistance = 30.0f;
    engine::RenderSettings::fogEndDistance = 60.0f;
    engine::RenderSettings::skyTopColor = SKY_TOP;
    engine::RenderSettings::skyHorizonColor = SKY_HORIZON;
    engine::RenderSettings::ambientLight = {0.52f, 0.55f, 0.64f, 1.0f};

    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    // From height 4.2, a 17 degree downward tilt meets the ground about 13.7 units ahead, near z
    // 10.3. That centres the view close to the middle pedestrian at z 10.5, so move camera and
    // characters together.
    camera->transform().SetPosition({0.0f, 4.2f, -3.4f});
    camera->transform().SetEulerAngles({17.0f, 0.0f, 0.0f});
    auto* view = camera->AddComponent<engine::Camera>();
    view->fieldOfView = 60.0f;
    view->farClipPlane = 81.0f;
    view->backgroundColor = SKY_HORIZON;
    camera->AddComponent<engine::AudioListener>();

    GameObject* sun = world.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 0.95f;
    light->shadowStrength = 0.45f;
}

void BuildStreet(World& world) {
    const auto cube = engine::Primitives::Cube();
    // The cube is centred on its position: 0.2 thick at y -0.1 puts the top at 0, where the
    // characters stand, and the half-length offset makes the road start at z 0.
    Solid(world, "Road", cube, Paint("Asphalt", ASPHALT, 0.1f), {0.0f, -0.1f, ROAD_LENGTH * 0.5f},
          {ROAD_WIDTH, 0.2f, ROAD_LENGTH});
    const auto red = Paint("CurbRed", CURB_RED);
    const auto white = Paint("CurbWhite", CURB_WHITE);
    const auto sidewalk = Paint("Sidewalk", SIDEWALK);
    for (const float side : {-1.0f, 1.0f}) {
        // The centre is 7.1 from the middle of the road and the width 4.6, so the sidewalk spans
        // 4.8 to 9.4. The curb spans 4.5 to 4.9 and overlaps it by 0.1, leaving no gap between
        // them.
        Solid(world, "Sidewalk", cube, sidewalk,
              {side * (ROAD_WIDTH * 0.5f + 2.6f), 0.0f, ROAD_LENGTH * 0.5f},
              {4.6f, 0.25f, ROAD_LENGTH});
        // Thirty blocks, each 2 long and centred at z 1, 3, 5 and so on, cover exactly 0 to 60.
        // The count is not derived from ROAD_LENGTH, so change the two together.
        for (int step = 0; step < 30; ++step) {
            Solid(world, "Curb", cube, step % 2 == 0 ? red : white,
                  {side * (ROAD_WIDTH * 0.5f + 0.2f), 0.05f, 1.0f + step * 2.0f},
                  {0.4f, 0.3f, 2.0f});
        }
        for (int house = 0; house < 6; ++house) {
            // Varies the heights without randomness: houses 0 to 5 get 5, 9.5, 8, 6.5, 5 and 9.5.
            // Half the height is then used as the y position so that each house stands on the
            // ground.
            const float height = 5.0f + static_cast<float>((house * 3) % 4) * 1.5f;
            // The comparison adds 1 on the right side, shifting the colours by one so that houses
            // facing each other differ. House 0 takes colour 0 on the left and colour 1 on the
            // right.
            Solid(world, "House", cube, Paint("House", HOUSE_COLORS[(house + (side > 0)) % 4]),
                  {side * 11.0f, height * 0.5f, 6.0f + house * 9.0f}, {6.0f, height, 8.0f});
        }
    }
}

// A coin that spins and pulses, a booster pad whose glow breathes, a sign that turns.
void BuildProps(World& world) {
    // The pulse scales uniformly, so the flat coin hangs under the pulsing holder.
    GameObject* holder = world.CreateGameObject("Coin");
    holder->transform().SetPosition({0.0f, 1.2f, 13.0f});
    auto* spin = holder->AddComponent<game::Palvex::GameOps::Rotate>();
    spin->eulerAngles = {0.0f, 120.0f, 0.0f};
    auto* pulse = holder->AddComponent<game::SinusScaler>();
    pulse->multMargin = 0.12f;
    pulse->angleSpeed = 6.0f;
    GameObject& coin =
        Solid(world, "Face", engine::Primitives::Cylinder(), Paint("Coin", COIN_GOLD, 0.8f),
              glm::vec3(0.0f), {0.9f, 0.08f, 0.9f}, &holder->transform());
    // Tips the thin cylinder onto its edge, so its flat face turns in and out of view as the
    // holder spins about the vertical axis.
    coin.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});

    GameObject& pad =
        Solid(world, "BoosterPad", engine::Primitives::Cube(), Paint("Booster", PAD_CYAN, 0.5f),
              {2.6f, 0.02f, 15.0f}, {1.8f, 0.06f, 3.0f});
    auto* glow = pad.AddComponent<game::MaterialEmissionColorAnim>();
    glow->TargetColor = {0.3f, 1.0f, 1.0f, 1.0f};
    glow->Speed = 1.2f;

    GameObject& sign =
        Solid(world, "Sign", engine::Primitives::Cube(), Paint("Sign", PLAYER_GLOVES, 0.3f),
              {-3.2f, 2.6f, 16.0f}, {1.4f, 1.4f, 0.2f});
    auto* turn = sign.AddComponent<game::Rotate>();
    turn->RotationAxis = {0.0f, 1.0f, 0.0f};
    turn->RotateSpeed = 70.0f;
    sign.transform().SetPosition({-3.2f, 2.6f, 16.0f});
}

engine::Transform& Character(World& world, const char* name, glm::vec3 at, glm::vec4 shirt,
                             bool gloves) {
    GameObject* root = world.CreateGameObject(name);
    root->transform().SetPosition(at);
    engine::Transform& body = root->transform();
    Solid(world, "Body", engine::Primitives::Capsule(), Paint("Shirt", shirt), {0.0f, 0.95f, 0.0f},
          {0.62f, 0.55f, 0.42f}, &body);
    Solid(world, "Head", engine::Primitives::Sphere(), Paint("Skin", SKIN), {0.0f, 1.78f, 0.0f},
          glm::vec3(0.5f), &body);
    if (gloves) {
        for (const float side : {-1.0f, 1.0f}) {
            Solid(world, "Glove", engine::Primitives::Sphere(), Paint("Glove", PLAYER_GLOVES),
                  {side * 0.48f, 1.05f, 0.15f}, glm::vec3(0.3f), &body);
        }
    }
    return body;
}

} // namespace

FxDemoStage BuildFxDemoStage(World& world) {
    BuildLookAndLight(world);
    BuildStreet(world);
    BuildProps(world);
    FxDemoStage stage;
    // Depth orders the scene: the player at z 3.2, the pedestrians between 8 and 10.5, then the
    // coin, pad and sign from 13 to 16. The pedestrians also differ in x, so they don't hide one
    // another.
    stage.player = &Character(world, "Player", {-0.7f, 0.0f, 3.2f}, PLAYER_SHIRT, true);
    stage.left = &Character(world, "Pedestrian", {-2.3f, 0.0f, 8.0f}, PEDESTRIAN_SHIRTS[0], false);
    stage.middle =
        &Character(world, "Pedestrian", {0.3f, 0.0f, 10.5f}, PEDESTRIAN_SHIRTS[1], false);
    stage.right = &Character(world, "Pedestrian", {2.5f, 0.0f, 8.5f}, PEDESTRIAN_SHIRTS[2], false);
    return stage;
}

} // namespace content::fxdemo
