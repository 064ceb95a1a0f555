/*
 * Assembles the coin, chest key, vase and crown from primitive shapes on a root object that the
 * caller supplies. Each builder adds its children in a fixed order and attaches the game script
 * last, when the parts already exist. The coin and the key draw their particles from one shared
 * star recipe, and those effect objects are left inactive until something switches them on. The
 * vase instead gives each shard a rigidbody and collider of its own.
 */
#include "content/feedback/EffectPalette.h"
#include "content/feedback/ParticleLayer.h"
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/feedback/Rotate.h"
#include "game/street/CoinScript.h"
#include "game/street/CrownScript.h"
#include "game/street/KeyCollectable.h"
#include "game/street/VaseScript.h"

#include <cmath>

namespace content::street {

namespace {

constexpr int VASE_SHARDS = 6;
constexpr int CROWN_SPIKES = 5;

// Fills in the star look behind the coin and key effects. Each caller gets its own copy, so the
// key's halo can override fields without changing the bursts.
feedback::ParticleLayer Sparkle(const char* name, const int count) {
    feedback::ParticleLayer sparkle;
    sparkle.name = name;
    sparkle.count = count;
    sparkle.lifetime = {0.3f, 0.6f};
    sparkle.speed = {1.5f, 3.5f};
    sparkle.size = {0.12f, 0.25f};
    sparkle.colorA = feedback::palette::STAR_YELLOW;
    sparkle.colorB = feedback::palette::STAR_LIGHT;
    sparkle.sprite = engine::ParticleSprite::Star;
    sparkle.additive = true;
    return sparkle;
}

} // namespace

// Child 0 the coin that spins, child 1 the sparkle of its collection.
void BuildStreetCoin(engine::GameObject& root) {
    // Trigger, mesh and sparkle all sit at height 0.8; move them together, or the pickup zone
    // drifts away from the visible coin.
    root.AddComponent<engine::SphereCollider>(glm::vec3(0.0f, 0.8f, 0.0f), 0.5f)->SetTrigger(true);
    engine::GameObject& mesh = AddChild(root, "Mesh", {0.0f, 0.8f, 0.0f});
    // The quarter turn about x stands the flat cylinder on its edge.
    AddPart(mesh, "Face", engine::PrimitiveType::Cylinder, glm::vec3(0.0f), {0.7f, 0.05f, 0.7f},
            {90.0f, 0.0f, 0.0f}, CoinGold());
    engine::GameObject& sparkle = AddChild(root, "Sparkle", {0.0f, 0.8f, 0.0f});
    feedback::AddLayer(sparkle, Sparkle("Sparkle", 14));
    sparkle.SetActive(false);
    root.AddComponent<game::CoinScript>();
}

// A gold key turning in a glow; collected, it bursts into stars.
void BuildChestKey(engine::GameObject& root) {
    auto* trigger = root.AddComponent<engine::SphereCollider>(glm::vec3(0.0f), 0.4f);
    trigger->SetTrigger(true);
    engine::GameObject& key = AddChild(root, "Key");
    // Only this child turns, so the trigger on the root and the two effects beside it keep their
    // orientation.
    key.AddComponent<game::Rotate>();
    AddPart(key, "Bow", engine::PrimitiveType::Cylinder, {0.0f, 0.22f, 0.0f}, {0.28f, 0.03f, 0.28f},
            {90.0f, 0.0f, 0.0f}, KeyGold());
    AddPart(key, "Shank", engine::PrimitiveType::Cube, {0.0f, -0.05f, 0.0f}, {0.06f, 0.42f, 0.05f},
            glm::vec3(0.0f), KeyGold());
    AddPart(key, "Bit", engine::PrimitiveType::Cube, {0.07f, -0.2f, 0.0f}, {0.12f, 0.08f, 0.05f},
            glm::vec3(0.0f), KeyGold());

    engine::GameObject& glow = AddChild(root, "Glow");
    // The halo keeps the recipe's colours and additive blending but replaces the fast stars with
    // large, nearly still discs. At 6 per second, each living 0.8 to 1.0 seconds, the rate keeps
    // about five or six of them overlapping.
    feedback::ParticleLayer halo = Sparkle("Halo", 6);
    halo.sprite = engine::ParticleSprite::SoftDisc;
    halo.speed = {0.0f, 0.2f};
    halo.size = {0.6f, 0.8f};
    halo.lifetime = {0.8f, 1.0f};
    auto& glowSystem = feedback::AddLayer(glow, halo);
    glowSystem.main().loop = true;
    glowSystem.emission().rateOverTime = engine::MinMaxCurve(6.0f);
    glow.SetActive(false);

    engine::GameObject& burst = AddChild(root, "GetKey");
    feedback::AddLayer(burst, Sparkle("Stars", 24));
    burst.SetActive(false);

    // The script receives the trigger and both effects as references, so they are wired here once
    // all three exist.
    auto* collectable = root.AddComponent<game::KeyCollectable>();
    collectable->Collider = engine::Ref<engine::Collider>(trigger);
    collectable->ParticleGlow = engine::Ref<engine::GameObject>(&glow);
    collectable->ParticleGetKey = engine::Ref<engine::GameObject>(&burst);
}

// A blue vase of stacked shards that hold still until it breaks.
void BuildVase(engine::GameObject& root) {
    for (int i = 0; i < VASE_SHARDS; ++i) {
        const float y = 0.15f + 0.22f * static_cast<float>(i);
        // Half a sine wave sampled at the shard centres rounds the belly: shards 0 and 5 come out
        // about 0.59 wide, shards 2 and 3 about 0.84.
        const float bulge = 0.5f + 0.35f * std::sin(3.14159f * (static_cast<float>(i) + 0.5f) /
                                                    static_cast<float>(VASE_SHARDS));
        engine::GameObject& shard =
            AddPart(root, "Shard", engine::PrimitiveType::Cylinder, {0.0f, y, 0.0f},
                    {bulge, 0.11f, bulge}, glm::vec3(0.0f), i % 2 == 0 ? VaseBlue() : FenceWhite());
        auto* body = shard.AddComponent<engine::Rigidbody>();
        // Kinematic, so gravity cannot pull the stack apart.
        body->SetKinematic(true);
        body->SetMass(0.3f);
        // Two units tall before the shard's 0.11 scale, the box comes to 0.22, the same as the
        // step between shards. It starts disabled, so the shards do not collide until it is
        // enabled.
        shard.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f, 2.0f, 1.0f))
            ->SetEnabled(false);
    }
    root.AddComponent<game::VaseScript>();
}

// A flat band with evenly spaced spikes standing on a circle of radius 0.15 around it.
void BuildCrown(engine::GameObject& root) {
    AddPart(root, "Band", engine::PrimitiveType::Cylinder, {0.0f, 0.08f, 0.0f},
            {0.36f, 0.08f, 0.36f}, glm::vec3(0.0f), KeyGold());
    for (int i = 0; i < CROWN_SPIKES; ++i) {
        // Spikes are 72 degrees apart; spike 1, for example, lands at about x 0.143, z 0.046.
        const float angle = 6.2831853f * static_cast<float>(i) / CROWN_SPIKES;
        // The yaw follows the angle so each spike faces outward, and the 45 degree roll puts a
        // corner at the top.
        AddPart(root, "Spike", engine::PrimitiveType::Cube,
                {std::sin(angle) * 0.15f, 0.22f, std::cos(angle) * 0.15f}, {0.07f, 0.14f, 0.07f},
                {0.0f, glm::degrees(angle), 45.0f}, KeyGold());
    }
    root.AddComponent<game::CrownScript>();
}

} // namespace content::street
