/*
 * Connects the street's template names to the functions that build them. Registration hands over
 * builders only; a builder then fills the empty root it is given. Pedestrian, cop and final
 * pedestrian share one path, which builds the body first and then wires its parts into the script,
 * while the cop adds its own script and gear around that.
 */
#include "content/street/StreetTemplates.h"

#include "content/characters/CharacterBodies.h"
#include "content/street/BulletTemplate.h"
#include "content/street/PedestrianBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/street/BulletScript.h"
#include "game/street/CopScript.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetTemplates.h"

namespace content::street {

namespace {

// Turns a bare root into a working pedestrian; the script gets copies of the part references,
// including both lists.
void BuildPedestrian(engine::GameObject& root, game::BodyStylePointer style) {
    const PedestrianParts parts = BuildPedestrianBody(root, std::move(style));
    auto* pedestrian = root.AddComponent<game::PedestrianScript>();
    pedestrian->anim = parts.animator;
    pedestrian->smr = parts.body;
    pedestrian->puppet = parts.puppet;
    pedestrian->mainRigidBodies = parts.ragdollBodies;
    pedestrian->hips = parts.hips;
    pedestrian->hands = parts.hands;
    // Child 0 is the ragdoll, so nothing may be added to the root before the body is built.
    pedestrian->puppetT = root.transform().GetChild(0);
}

} // namespace

void RegisterStreetTemplates() {
    // The builders below capture this by reference, so it must outlive their registration; they
    // read the man or cop style anew at each build.
    const auto& bodies = characters::Bodies();
    engine::Templates::Register({game::PEDESTRIAN_TEMPLATE, [&bodies](engine::GameObject& root) {
                                     BuildPedestrian(root, bodies.man);
                                 }});
    engine::Templates::Register({game::COP_TEMPLATE, [&bodies](engine::GameObject& root) {
                                     auto* cop = root.AddComponent<game::CopScript>();
                                     BuildPedestrian(root, bodies.cop);
                                     // The gear comes after the body, which keeps the ragdoll and
                                     // the model as children 0 and 1. Its aim and muzzle flash are
                                     // then handed to the cop script added earlier.
                                     const CopGear gear = BuildCopGear(root);
                                     cop->aim = gear.aim;
                                     cop->shootPS = gear.muzzleFlash;
                                 }});
    // Built exactly like the ordinary pedestrian; only the template name differs.
    engine::Templates::Register(
        {game::FINAL_PEDESTRIAN_TEMPLATE,
         [&bodies](engine::GameObject& root) { BuildPedestrian(root, bodies.man); }});
    engine::Templates::Register({game::BICYCLE_TEMPLATE, BuildBicycle});
    engine::Templates::Register({game::SPRINT_PARTICLES_TEMPLATE, BuildSprintParticles});
    engine::Templates::Register({game::BULLET_TEMPLATE, [](engine::GameObject& root) {
                                     BuildBullet(root);
                                     root.AddComponent<game::BulletScript>();
                                 }});
}

} // namespace content::street
