/*
 * Registers a builder for each street template, joining bodies and props from content with their
 * game scripts. The builders receive a root object and fill it in. Plain pedestrians, finish-line
 * victims and cops share BuildPedestrian; a cop gets its own script and gear on top.
 */
#include "game/street/StreetTemplates.h"

#include "content/characters/CharacterBodies.h"
#include "content/street/BulletTemplate.h"
#include "content/street/PedestrianBody.h"
#include "content/street/StreetTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/street/BulletScript.h"
#include "game/street/CopScript.h"
#include "game/street/PedestrianScript.h"

namespace game {

namespace {

void BuildPedestrian(engine::GameObject& root, BodyStylePointer style) {
    // The style pointer came in by value, so moving it here leaves the one held by Bodies() in
    // place.
    const content::street::PedestrianParts parts =
        content::street::BuildPedestrianBody(root, std::move(style));
    auto* pedestrian = root.AddComponent<PedestrianScript>();
    pedestrian->anim = parts.animator;
    pedestrian->smr = parts.body;
    pedestrian->puppet = parts.puppet;
    pedestrian->mainRigidBodies = parts.ragdollBodies;
    pedestrian->hips = parts.hips;
    pedestrian->hands = parts.hands;
    // Takes the root's first child as the puppet, so the body must be built before this and
    // nothing may be parented ahead of it.
    pedestrian->puppetT = root.transform().GetChild(0);
}

} // namespace

void RegisterStreetTemplates() {
    // The pedestrian and cop builders capture this by reference and run after this function
    // returns, so the object must outlive the registration.
    const auto& bodies = content::characters::Bodies();
    engine::Templates::Register(
        {content::street::PEDESTRIAN_TEMPLATE,
         [&bodies](engine::GameObject& root) { BuildPedestrian(root, bodies.man); }});
    engine::Templates::Register(
        {content::street::COP_TEMPLATE, [&bodies](engine::GameObject& root) {
             auto* cop = root.AddComponent<CopScript>();
             BuildPedestrian(root, bodies.cop);
             // Built after the body, so the gear can't take the child 0 slot that BuildPedestrian
             // reads. The cop's aim and shootPS are filled only from here on.
             const content::street::CopGear gear = content::street::BuildCopGear(root);
             cop->aim = gear.aim;
             cop->shootPS = gear.muzzleFlash;
         }});
    engine::Templates::Register(
        {content::street::FINAL_PEDESTRIAN_TEMPLATE,
         [&bodies](engine::GameObject& root) { BuildPedestrian(root, bodies.man); }});
    engine::Templates::Register({content::street::BICYCLE_TEMPLATE, content::street::BuildBicycle});
    engine::Templates::Register(
        {content::street::SPRINT_PARTICLES_TEMPLATE, content::street::BuildSprintParticles});
    engine::Templates::Register({content::street::BULLET_TEMPLATE, [](engine::GameObject& root) {
                                     content::street::BuildBullet(root);
                                     root.AddComponent<BulletScript>();
                                 }});
}

} // namespace game
