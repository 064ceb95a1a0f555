#include "content/characters/CharacterModel.h"

#include "content/characters/CharacterBody.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/ragdoll/Puppet.h"

namespace content::characters {

CharacterBody& BuildCharacterModel(engine::GameObject& modelRoot, BodyStylePointer style) {
    auto* rig = modelRoot.AddComponent<engine::Rig>();
    rig->Build(style ? style->skeleton : nullptr);
    auto* body = modelRoot.AddComponent<CharacterBody>();
    body->SetStyle(std::move(style));
    return *body;
}

engine::Puppet& BuildCharacterPuppet(engine::GameObject& puppetRoot, engine::GameObject& modelRoot,
                                     int layer) {
    auto* puppet = puppetRoot.AddComponent<engine::Puppet>();
    if (engine::Rig* rig = modelRoot.GetComponent<engine::Rig>()) {
        puppet->Build(*rig, engine::HumanoidPuppet(*rig->skeleton()), layer);
    }
    return *puppet;
}

} // namespace content::characters
