/*
 * Builds the bullet and the gear a cop needs to show its aim and its shots. A bullet keeps its
 * collider and body on an unscaled root and its visible slug on a scaled child. BuildCopGear hangs
 * an aim ring and a muzzle flash on the cop, switches both off and hands back references, so the
 * caller decides when they appear.
 */
#include "content/street/BulletTemplate.h"

#include "content/feedback/EffectPalette.h"
#include "content/feedback/ParticleLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <memory>

namespace content::street {

namespace {

constexpr float BULLET_WIDTH = 0.3f;
// A bullet covers a unit a frame; its trigger trails back over the last step so it cannot skip
// through a thin body between two frames.
constexpr float BULLET_TRAIL = 1.2f;
// Across the whole ring, so it reaches 0.6 from the cop's centre.
constexpr float AIM_DIAMETER = 1.2f;

std::shared_ptr<engine::Material> Make(const char* name, const glm::vec4 color,
                                       const float glossiness) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->glossiness = glossiness;
    return material;
}

// Created on first use and then shared, so a stream of bullets does not create a stream of
// materials.
const std::shared_ptr<engine::Material>& Brass() {
    static const auto material = Make("Bullet Brass", {1.0f, 0.78f, 0.25f, 1.0f}, 0.8f);
    return material;
}

const std::shared_ptr<engine::Material>& AimRed() {
    static const auto material = Make("Aim Red", {0.95f, 0.12f, 0.10f, 1.0f}, 0.0f);
    return material;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return *parent.world().CreateGameObject(name, &parent.transform());
}

void AddShape(engine::GameObject& object, const engine::PrimitiveType shape,
              const std::shared_ptr<engine::Material>& material) {
    object.AddComponent<engine::MeshFilter>(engine::Primitives::Get(shape));
    object.AddComponent<engine::MeshRenderer>(material);
}

// A short, tight burst: at the top speed of 1.5 and the longest life of 0.09 a particle travels
// only about 0.135 units.
void BuildMuzzleFlash(engine::GameObject& flash) {
    feedback::ParticleLayer burst;
    burst.name = "Flash";
    burst.count = 6;
    burst.lifetime = {0.05f, 0.09f};
    burst.speed = {0.5f, 1.5f};
    burst.size = {0.25f, 0.4f};
    burst.colorA = feedback::palette::SPARK_YELLOW;
    burst.colorB = feedback::palette::FLASH_WHITE;
    burst.shape = engine::ParticleShapeType::Cone;
    burst.angle = 15.0f;
    burst.radius = 0.02f;
    burst.additive = true;
    feedback::AddLayer(flash, burst);
}

} // namespace

void BuildBullet(engine::GameObject& root) {
    root.tag = BULLET_TAG;
    engine::GameObject& slug = Child(root, "Slug");
    // Longest along z, the direction of flight. The scale sits on this child because on the root
    // it would shrink the trigger as well.
    slug.transform().SetLocalScale({0.08f, 0.08f, 0.22f});
    AddShape(slug, engine::PrimitiveType::Sphere, Brass());

    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the physics step does not pull the bullet off its path and
    // its motion has to come from whoever drives it.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // The box runs from z = -1.2 to z = 0.15: its centre is (0.15 - 1.2) / 2 = -0.525 and its
    // length 1.35. Keep centre and size in step, or the front edge moves away from the slug.
    root.AddComponent<engine::BoxCollider>(
            glm::vec3(0.0f, 0.0f, (BULLET_WIDTH / 2.0f - BULLET_TRAIL) / 2.0f),
            glm::vec3(BULLET_WIDTH, BULLET_WIDTH, BULLET_TRAIL + BULLET_WIDTH / 2.0f))
        ->SetTrigger(true);
}

CopGear BuildCopGear(engine::GameObject& cop) {
    engine::GameObject& aim = Child(cop, "Aim");
    // Lifted slightly so that the thin disc does not coincide with the ground.
    aim.transform().SetLocalPosition({0.0f, 0.02f, 0.0f});
    aim.transform().SetLocalScale({AIM_DIAMETER, 0.01f, AIM_DIAMETER});
    AddShape(aim, engine::PrimitiveType::Cylinder, AimRed());
    aim.SetActive(false);

    engine::GameObject& flash = Child(cop, "Muzzle Flash");
    flash.transform().SetLocalPosition({MUZZLE_RIGHT, MUZZLE_HEIGHT, MUZZLE_FORWARD});
    BuildMuzzleFlash(flash);
    // Switched off after its particle layer is added, so the first activation finds the effect
    // complete.
    flash.SetActive(false);

    return {&aim.transform(), &flash};
}

} // namespace content::street
