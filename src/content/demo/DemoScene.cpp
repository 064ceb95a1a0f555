/*
 * Builds a small street scene that exercises lighting, fog, materials, textures and particles.
 * RegisterDemoScene hands BuildDemo to the scene manager under the name "demo", and BuildDemo then
 * fills the world it is given, one builder at a time. Most objects are primitives made by Solid
 * with a material from Paint; Spinner and TextureScroller add the motion. The builders pass
 * nothing to each other, so objects that belong together, such as the sparks and the crate below
 * them, match only through their coordinates.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/Spinner.h"
#include "content/demo/TextureScroller.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace content::demo {

namespace {

using engine::GameObject;
using engine::Material;
using engine::World;

// The palette of the showcase.
constexpr glm::vec4 SKY_TOP{0.30f, 0.62f, 0.98f, 1.0f};
// Serves as fog colour and camera background too, so distant objects fade into the sky behind
// them.
constexpr glm::vec4 SKY_HORIZON{0.80f, 0.91f, 1.0f, 1.0f};
constexpr glm::vec4 ASPHALT{0.42f, 0.43f, 0.47f, 1.0f};
constexpr glm::vec4 GRASS{0.45f, 0.80f, 0.36f, 1.0f};
constexpr glm::vec4 CURB_RED{0.93f, 0.22f, 0.22f, 1.0f};
constexpr glm::vec4 CURB_WHITE{0.97f, 0.97f, 0.97f, 1.0f};
constexpr glm::vec4 TRUNK{0.55f, 0.36f, 0.22f, 1.0f};
constexpr glm::vec4 LEAVES{0.22f, 0.68f, 0.32f, 1.0f};
constexpr std::array<glm::vec4, 5> BOX_COLORS{
    glm::vec4{1.0f, 0.55f, 0.10f, 1.0f}, glm::vec4{0.10f, 0.80f, 0.95f, 1.0f},
    glm::vec4{1.0f, 0.85f, 0.15f, 1.0f}, glm::vec4{0.90f, 0.25f, 0.70f, 1.0f},
    glm::vec4{0.45f, 0.40f, 0.95f, 1.0f}};
constexpr std::array<glm::vec4, 4> HOUSE_COLORS{
    glm::vec4{0.98f, 0.80f, 0.62f, 1.0f}, glm::vec4{0.70f, 0.85f, 0.98f, 1.0f},
    glm::vec4{0.98f, 0.70f, 0.72f, 1.0f}, glm::vec4{0.85f, 0.95f, 0.75f, 1.0f}};
constexpr float ROAD_WIDTH = 9.0f;
// BuildStreet centres the road at half this length minus 10, so it runs from z -10 to 120.
constexpr float ROAD_LENGTH = 130.0f;

// Each call makes a new material. Objects share one only when the caller reuses the pointer, as
// the curbs do, so a later change to it can be kept to one object or applied to a whole group.
std::shared_ptr<Material> Paint(const char* name, glm::vec4 color, float glossiness = 0.15f) {
    auto material = std::make_shared<Material>(name, color);
    material->glossiness = glossiness;
    return material;
}

// The object is returned so that callers can add behaviour to it, as the crates, coins and booster
// do. It is given no parent, so the position is in world space.
GameObject* Solid(World& world, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                  const std::shared_ptr<Material>& material, glm::vec3 position, glm::vec3 scale,
                  glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(euler);
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>(mesh);
    object->AddComponent<engine::MeshRenderer>(material);
    return object;
}

void BuildLookAndLight(World& world) {
    // The settings are static and outlive a scene. Resetting first drops whatever was set before,
    // and it must stay ahead of the assignments below or it would undo them.
    engine::RenderSettings::Reset();
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = SKY_HORIZON;
    engine::RenderSettings::fogStartDistance = 50.0f;
    engine::RenderSettings::fogEndDistance = 80.0f;
    engine::RenderSettings::skyTopColor = SKY_TOP;
    engine::RenderSettings::skyHorizonColor = SKY_HORIZON;
    engine::RenderSettings::ambientLight = {0.50f, 0.54f, 0.64f, 1.0f};

    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0.0f, 4.6f, -6.5f});
    // Pitched 17 degrees down from a height of 4.6, the view's centre meets the ground about 15
    // units ahead, near z 8.5, among the coins and first crates.
    camera->transform().SetEulerAngles({17.0f, 0.0f, 0.0f});
    auto* view = camera->AddComponent<engine::Camera>();
    view->fieldOfView = 60.0f;
    view->nearClipPlane = 0.3f;
    // One unit beyond the end of the fog at 80, so objects have taken on the fog colour fully
    // before they are clipped. Move the two together.
    view->farClipPlane = 81.0f;
    view->clearFlags = engine::CameraClearFlags::Skybox;
    view->backgroundColor = SKY_HORIZON;

    GameObject* sun = world.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({55.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.96f, 0.88f, 1.0f};
    light->intensity = 0.95f;
    light->shadowStrength = 0.5f;
    // Shadows end at 45, before the fog begins at 50.
    light->shadowDistance = 45.0f;
}

void BuildStreet(World& world) {
    const auto cube = engine::Primitives::Cube();
    // Dividing by 10 suits a plane mesh ten units on a side: a scale of 13 covers the 130 of the
    // road. The ground lies at -0.05 and the road's top at 0.1, far enough apart not to flicker.
    Solid(world, "Ground", engine::Primitives::Plane(), Paint("Grass", GRASS, 0.05f),
          {0.0f, -0.05f, ROAD_LENGTH * 0.5f - 10.0f}, {12.0f, 1.0f, ROAD_LENGTH / 10.0f});
    Solid(world, "Road", cube, Paint("Asphalt", ASPHALT, 0.1f),
          {0.0f, 0.0f, ROAD_LENGTH * 0.5f - 10.0f}, {ROAD_WIDTH, 0.2f, ROAD_LENGTH});
    const auto dash = Paint("Lane", CURB_WHITE, 0.1f);
    const auto red = Paint("CurbRed", CURB_RED);
    const auto white = Paint("CurbWhite", CURB_WHITE);
    // 65 pieces of length 2 make up the 130 of the road, with centres from z -9 to 119. The count
    // is written out, so a new ROAD_LENGTH needs a new count.
    for (int step = 0; step < 65; ++step) {
        const float z = -10.0f + static_cast<float>(step) * 2.0f + 1.0f;
        const auto& curb = step % 2 == 0 ? red : white;
        for (const float side : {-1.0f, 1.0f}) {
            // The centre is 4.5 + 0.3 = 4.8 from the middle, and half the curb's width is 0.3, so
            // its inner edge meets the road's edge at 4.5.
            Solid(world, "Curb", cube, curb, {side * (ROAD_WIDTH * 0.5f + 0.3f), 0.12f, z},
                  {0.6f, 0.28f, 2.0f});
        }
        // Every second step gives a dash each 4 units: 1.2 of paint, then a gap of 2.8.
        if (step % 2 == 0) {
            for (const float lane : {-1.5f, 1.5f}) {
                // The dash reaches from 0.095 to 0.115, so it is sunk slightly into the road and
                // its top stands 0.015 above the surface, which avoids flicker.
                Solid(world, "Dash", cube, dash, {lane, 0.105f, z}, {0.15f, 0.02f, 1.2f});
            }
        }
    }
}

void BuildScenery(World& world) {
    const auto trunk = Paint("Trunk", TRUNK);
    const auto leaves = Paint("Leaves", LEAVES, 0.2f);
    for (int row = 0; row < 16; ++row) {
        const float z = -4.0f + static_cast<float>(row) * 7.0f;
        for (const float side : {-1.0f, 1.0f}) {
            // The distance from the road cycles through 7.5, 8.3 and 9.1, so the trees do not form
            // a straight line.
            const float x = side * (7.5f + static_cast<float>(row % 3) * 0.8f);
            Solid(world, "Trunk", engine::Primitives::Cylinder(), trunk, {x, 0.9f, z},
                  {0.35f, 0.9f, 0.35f});
            Solid(world, "Canopy", engine::Primitives::Sphere(), leaves, {x, 2.6f, z},
                  glm::vec3(2.2f + static_cast<float>(row % 2) * 0.5f));
            // Made inside the loop, so each house has a material of its own, though the colour
            // repeats every four rows and is the same on both sides.
            const auto house = Paint("House", HOUSE_COLORS[static_cast<size_t>(row) % 4]);
            // Multiplying by 7 before taking the remainder shuffles the steps 0, 2, 4, 1, 3, which
            // gives heights of 4, 7, 10, 5.5 and 8.5 before they repeat.
            const float height = 4.0f + static_cast<float>((row * 7) % 5) * 1.5f;
            Solid(world, "House", engine::Primitives::Cube(), house,
                  {side * 14.0f, height * 0.5f, z + 2.0f}, {6.0f, height, 5.5f});
        }
    }
}

void BuildCrates(World& world) {
    // The height of 0.6 is half the crate's size of 1.2, which puts its underside at 0.
    const std::array<glm::vec3, 6> spots{
        glm::vec3{-2.6f, 0.6f, 4.0f},  glm::vec3{2.4f, 0.6f, 7.5f},  glm::vec3{0.2f, 0.6f, 12.0f},
        glm::vec3{-2.0f, 0.6f, 18.0f}, glm::vec3{2.8f, 0.6f, 25.0f}, glm::vec3{-0.5f, 0.6f, 34.0f}};
    for (size_t i = 0; i < spots.size(); ++i) {
        // There are six crates and five colours, so the last one takes the first colour again.
        const auto paint = Paint("Crate", BOX_COLORS[i % BOX_COLORS.size()], 0.45f);
        GameObject* crate = Solid(world, "Crate", engine::Primitives::Cube(), paint, spots[i],
                                  glm::vec3(1.2f), {0.0f, static_cast<float>(i) * 17.0f, 0.0f});
        // The material belongs to this crate alone, so making it metallic leaves the others as
        // they are. At 60 degrees a second it turns once in six seconds.
        if (i == 2) {
            paint->metallic = 0.6f;
            paint->glossiness = 0.8f;
            crate->AddComponent<Spinner>(glm::vec3(0.0f, 60.0f, 0.0f), 0.25f);
        }
    }
}

// A standing figure of four loose objects placed in world space. They have no common parent, so
// moving the body would leave the head and gloves behind.
void BuildRunner(World& world) {
    const auto shirt = Paint("Shirt", {1.0f, 0.82f, 0.12f, 1.0f}, 0.3f);
    const auto gloves = Paint("Gloves", {0.92f, 0.12f, 0.12f, 1.0f}, 0.6f);
    const auto skin = Paint("Skin", {0.98f, 0.78f, 0.62f, 1.0f});
    Solid(world, "Body", engine::Primitives::Capsule(), shirt, {0.0f, 1.0f, 0.0f},
          {0.7f, 0.55f, 0.55f});
    Solid(world, "Head", engine::Primitives::Sphere(), skin, {0.0f, 1.85f, 0.0f}, glm::vec3(0.55f));
    for (const float side : {-1.0f, 1.0f}) {
        Solid(world, "Glove", engine::Primitives::Sphere(), gloves, {side * 0.55f, 1.2f, 0.3f},
              glm::vec3(0.38f));
    }
}

void BuildCoins(World& world) {
    const auto gold = Paint("Gold", {1.0f, 0.78f, 0.12f, 1.0f}, 0.85f);
    // One gold material serves all five coins, so these settings apply to the whole row.
    gold->metallic = 0.7f;
    gold->emissionColor = {0.18f, 0.12f, 0.0f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        const float z = 2.5f + static_cast<float>(i) * 1.6f;
        // A quarter turn about x stands the flat cylinder on its edge, facing along the road.
        GameObject* coin = Solid(world, "Coin", engine::Primitives::Cylinder(), gold,
                                 {-1.5f, 0.75f, z}, {0.6f, 0.06f, 0.6f}, {90.0f, 0.0f, 0.0f});
        // After that quarter turn the coin's own z axis is vertical, so turning about z spins it
        // like a top, once every three seconds.
        coin->AddComponent<Spinner>(glm::vec3(0.0f, 0.0f, 120.0f), 0.1f);
    }
}

// Cyan with white chevrons pointing along +u (ahead on a box top), drawn at run time.
std::shared_ptr<engine::Texture> ChevronTexture() {
    constexpr int SIDE = 32;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(SIDE * SIDE * 4);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Distance from the middle row, 0 at y 16. Adding it to x shifts the stripe back as it
            // moves away from the middle: there it covers x 0 to 6, while five rows away it starts
            // at 27 and wraps round to 1. That bends it into an arrow pointing along +x, and the
            // remainder lets the tile repeat without a seam.
            const int across = std::abs(y - SIDE / 2);
            const int band = (x + across) % SIDE;
            // The stripe is 7 pixels wide and stays within rows 4 to 28, which leaves a plain
            // border above and below.
            const bool stripe = band < 7 && across < 13;
            const glm::vec4 color = stripe ? glm::vec4(1.0f) : glm::vec4(0.05f, 0.75f, 0.95f, 1.0f);
            for (int channel = 0; channel < 4; ++channel) {
                // Four bytes per pixel, as reserved above. The cast drops the fraction, so 0.75
                // becomes 191.
                pixels.push_back(static_cast<std::uint8_t>(color[channel] * 255.0f));
            }
        }
    }
    return std::make_shared<engine::Texture>(SIDE, SIDE, std::move(pixels));
}

void BuildBooster(World& world) {
    // White, so that the colours come from the texture.
    auto pad = Paint("Booster", glm::vec4(1.0f), 0.5f);
    pad->texture = ChevronTexture();
    pad->textureScale = {2.0f, 1.0f};
    pad->emissionColor = {0.0f, 0.12f, 0.18f, 1.0f};
    GameObject* booster = Solid(world, "Booster", engine::Primitives::Cube(), pad,
                                {1.4f, 0.12f, 1.4f}, {1.6f, 0.06f, 2.6f});
    // Lowering the offset moves the pattern towards +u, the way the chevrons point. At 1.2 widths
    // a second it repeats about every 0.83 seconds.
    booster->AddComponent<TextureScroller>(glm::vec2(-1.2f, 0.0f));
}

void BuildFountain(World& world) {
    GameObject* fountain = world.CreateGameObject("Sparks");
    // Just above the second crate, which stands at the same x and z and has its top at 1.2.
    fountain->transform().SetPosition({2.4f, 1.3f, 7.5f});
    // Turns the emitter's forward axis upwards, so the cone sprays into the air.
    fountain->transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* sparks = fountain->AddComponent<engine::ParticleSystem>();
    // A fixed seed keeps the random choices the same from run to run.
    sparks->randomSeed = 7;
    auto& main = sparks->main();
    main.startLifetime = {0.8f, 1.4f};
    main.startSpeed = {4.0f, 6.5f};
    main.startSize = {0.18f, 0.32f};
    main.startColor = {glm::vec4{1.0f, 0.95f, 0.4f, 1.0f}, glm::vec4{1.0f, 0.6f, 0.2f, 1.0f}};
    main.gravityModifier = 0.9f;
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    sparks->emission().rateOverTime = 60.0f;
    // The burst of 40 fills the fountain at once. After that the steady rate holds it at about 66
    // sparks, 60 a second living 1.1 seconds on average.
    sparks->emission().bursts.push_back({0.0f, 40.0f, 1, 0.01f, 1.0f});
    sparks->shape().shapeType = engine::ParticleShapeType::Cone;
    sparks->shape().angle = 22.0f;
    sparks->shape().radius = 0.2f;
    sparks->sizeOverLifetime().enabled = true;
    sparks->sizeOverLifetime().size = {1.0f, 0.2f};
    sparks->colorOverLifetime().enabled = true;
    // The end colour has zero alpha, so sparks fade out instead of vanishing at full strength.
    sparks->colorOverLifetime().color = {glm::vec4(1.0f), glm::vec4{1.0f, 0.3f, 0.2f, 0.0f}};
    sparks->trails().enabled = true;
    sparks->trails().lifetime = 0.15f;
    sparks->trails().minVertexDistance = 0.1f;
    auto glow = std::make_shared<Material>("Spark", glm::vec4(1.0f));
    glow->additive = true;
    sparks->renderer().sharedMaterial = glow;
    sparks->renderer().sprite = engine::ParticleSprite::SoftDisc;

    GameObject* confetti = world.CreateGameObject("Stars");
    // Above the fourth crate, at the same x and z.
    confetti->transform().SetPosition({-2.0f, 2.2f, 18.0f});
    auto* stars = confetti->AddComponent<engine::ParticleSystem>();
    stars->randomSeed = 11;
    // As long as the longest lifetime, so the stars of a burst are gone when the cycle ends.
    stars->main().duration = 1.5f;
    stars->main().startLifetime = {1.0f, 1.5f};
    stars->main().startSpeed = {1.5f, 3.0f};
    stars->main().startSize = {0.35f, 0.6f};
    stars->main().startRotation = {0.0f, 360.0f};
    stars->main().startColor = {glm::vec4{1.0f, 0.9f, 0.2f, 1.0f},
                                glm::vec4{1.0f, 1.0f, 1.0f, 1.0f}};
    stars->main().gravityModifier = 0.3f;
    stars->main().simulationSpace = engine::ParticleSimulationSpace::World;
    // With no steady rate, the stars come only from the burst of 24 below.
    stars->emission().rateOverTime = 0.0f;
    stars->emission().bursts.push_back({0.0f, 24.0f, 1, 0.01f, 1.0f});
    stars->shape().shapeType = engine::ParticleShapeType::Sphere;
    stars->shape().radius = 0.4f;
    stars->colorOverLifetime().enabled = true;
    stars->colorOverLifetime().color = {glm::vec4(1.0f), glm::vec4{1.0f, 1.0f, 1.0f, 0.0f}};
    stars->renderer().sprite = engine::ParticleSprite::Star;
}

void BuildDemo(World& world) {
    BuildLookAndLight(world);
    BuildStreet(world);
    BuildScenery(world);
    BuildCrates(world);
    BuildRunner(world);
    BuildCoins(world);
    BuildBooster(world);
    BuildFountain(world);
}

} // namespace

// Only makes the scene known; it must run before "demo" is asked for by name.
void RegisterDemoScene() {
    engine::SceneManager::Register("demo", BuildDemo);
}

} // namespace content::demo
