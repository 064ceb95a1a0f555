/*
 * Assembles an exploding street barrel: a physics body with a trigger volume, a visible drum and a
 * hidden blast effect. The barrel component on the root receives references to all of them, so the
 * builder only prepares the states it switches between. Glow and blast are built in advance and
 * left off, and nothing has to be created when the barrel goes up.
 */
#include "content/feedback/EffectPalette.h"
#include "content/feedback/ParticleLayer.h"
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/feedback/MaterialEmissionColorAnim.h"
#include "game/street/ExplosiveElement.h"

namespace content::street {

namespace {

constexpr float BARREL_RADIUS = 0.55f;
constexpr float BARREL_HEIGHT = 1.4f;
constexpr glm::vec4 GLOW_HOT{1.0f, 0.75f, 0.1f, 1.0f};

// Layers three bursts with different timing. Fire and debris start at once and last up to 0.7 and
// 1.0 seconds; smoke waits 0.1 and can linger until about 1.5, covering the end of the fire.
void BuildBlast(engine::GameObject& blast) {
    feedback::ParticleLayer fire;
    fire.name = "Fire";
    fire.count = 40;
    fire.lifetime = {0.35f, 0.7f};
    fire.speed = {4.0f, 9.0f};
    fire.size = {0.6f, 1.4f};
    fire.colorA = feedback::palette::HIT_ORANGE;
    fire.colorB = feedback::palette::SPARK_YELLOW;
    fire.radius = 0.6f;
    fire.endSize = 1.8f;
    fire.additive = true;
    feedback::AddLayer(blast, fire);

    feedback::ParticleLayer smoke;
    smoke.name = "Smoke";
    smoke.count = 24;
    smoke.delay = 0.1f;
    smoke.lifetime = {0.8f, 1.4f};
    smoke.speed = {1.5f, 3.5f};
    smoke.size = {1.0f, 2.0f};
    smoke.colorA = {0.3f, 0.3f, 0.32f, 0.8f};
    smoke.colorB = {0.5f, 0.48f, 0.45f, 0.7f};
    // Negative gravity lets the smoke drift upwards, while the debris below gets a positive value
    // and falls.
    smoke.gravity = -0.3f;
    smoke.radius = 1.0f;
    smoke.endSize = 2.0f;
    feedback::AddLayer(blast, smoke);

    feedback::ParticleLayer debris;
    debris.name = "Debris";
    debris.count = 16;
    debris.lifetime = {0.6f, 1.0f};
    debris.speed = {6.0f, 11.0f};
    debris.size = {0.15f, 0.3f};
    debris.colorA = feedback::palette::FEVER_RED;
    debris.colorB = feedback::palette::DEBRIS;
    debris.gravity = 2.0f;
    debris.sprite = engine::ParticleSprite::Square;
    feedback::AddLayer(blast, debris);
}

} // namespace

// A red barrel with a warning band: kicked, it glows, tumbles ahead and then blows up.
void BuildBarrel(engine::GameObject& root) {
    root.tag = "interactable";
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic at first, so gravity and contacts don't move the barrel while it stands waiting.
    body->SetKinematic(true);
    auto* volume = root.AddComponent<engine::CapsuleCollider>(
        glm::vec3(0.0f, BARREL_HEIGHT / 2.0f, 0.0f), BARREL_RADIUS, BARREL_HEIGHT);
    // As a trigger the volume reports overlaps without pushing back, so a runner isn't stopped by
    // it.
    volume->SetTrigger(true);
    auto* barrel = root.AddComponent<game::ExplosiveElement>();
    barrel->Body = engine::Ref<engine::Rigidbody>(body);
    barrel->Col = engine::Ref<engine::Collider>(volume);

    engine::GameObject& visual = AddChild(root, "Visual");
    // The cylinder primitive is 2 units tall and 1 wide, so a scale of 0.7 gives the height of 1.4
    // and 1.1 the full diameter. Centred at half height, the drum stands on the root's origin.
    engine::GameObject& drum =
        AddPart(visual, "Drum", engine::PrimitiveType::Cylinder, {0.0f, BARREL_HEIGHT / 2.0f, 0.0f},
                {BARREL_RADIUS * 2.0f, BARREL_HEIGHT / 2.0f, BARREL_RADIUS * 2.0f}, glm::vec3(0.0f),
                BarrelRed());
    // At a quarter and three quarters of the height. The factor 2.04 puts the band about 0.01
    // outside the drum, so the two surfaces don't flicker through each other.
    for (const float y : {0.35f, 1.05f}) {
        AddPart(visual, "Band", engine::PrimitiveType::Cylinder, {0.0f, y, 0.0f},
                {BARREL_RADIUS * 2.04f, 0.09f, BARREL_RADIUS * 2.04f}, glm::vec3(0.0f),
                WarningBand());
    }
    AddPart(visual, "Lid", engine::PrimitiveType::Cylinder, {0.0f, BARREL_HEIGHT, 0.0f},
            {BARREL_RADIUS * 1.6f, 0.03f, BARREL_RADIUS * 1.6f}, glm::vec3(0.0f), ConcreteGrey());
    // Sits on the drum and takes the drum's renderer, so bands and lid don't glow. It is disabled
    // until the barrel component turns it on through TriggeredFX.
    auto* glow = drum.AddComponent<game::MaterialEmissionColorAnim>();
    glow->MeshRenderer =
        engine::Ref<engine::MeshRenderer>(drum.GetComponent<engine::MeshRenderer>());
    glow->TargetColor = GLOW_HOT;
    glow->Speed = 4.0f;
    glow->SetEnabled(false);
    barrel->TriggeredFX = engine::Ref<game::MaterialEmissionColorAnim>(glow);
    barrel->Visual = engine::Ref<engine::GameObject>(&visual);

    // A sibling of the visual at the drum's mid-height, not its child, so the barrel can be hidden
    // while the blast plays.
    engine::GameObject& blast = AddChild(root, "Blast", {0.0f, 0.7f, 0.0f});
    BuildBlast(blast);
    blast.SetActive(false);
    barrel->FX = engine::Ref<engine::GameObject>(&blast);
}

} // namespace content::street
