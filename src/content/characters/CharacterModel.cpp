/*
 * Puts a rig and a body on one object, and a puppet that follows that rig on another. The puppet
 * is built from the model's rig, so the model must come first.
 */
#include "content/characters/CharacterModel.h"

#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/ragdoll/Puppet.h"
#include "game/characters/CharacterBody.h"

namespace content::characters {

game::CharacterBody& BuildCharacterModel(engine::GameObject& modelRoot,
                                         game::BodyStylePointer style) {
    auto* rig = modelRoot.AddComponent<engine::Rig>();
    // Read the skeleton before the style is moved away below.
    rig->Build(style ? style->skeleton : nullptr);
    auto* body = modelRoot.AddComponent<game::CharacterBody>();
    body->SetStyle(std::move(style));
    return *body;
}

engine::Puppet& BuildCharacterPuppet(engine::GameObject& puppetRoot, engine::GameObject& modelRoot,
                                     int layer) {
    auto* puppet = puppetRoot.AddComponent<engine::Puppet>();
    // A model root without a rig gives back a puppet that has not been built.
    if (engine::Rig* rig = modelRoot.GetComponent<engine::Rig>()) {
        puppet->Build(*rig, engine::HumanoidPuppet(*rig->skeleton()), layer);
    }
    return *puppet;
}

} // namespace content::characters
