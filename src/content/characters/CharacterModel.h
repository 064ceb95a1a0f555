#pragma once

#include "game/characters/BodyStyle.h"

namespace engine {
class GameObject;
class Puppet;
} // namespace engine

namespace game {
class CharacterBody;
}

namespace content::characters {

// Makes `modelRoot` a character's visible model: the rig of the style's skeleton and its body.
game::CharacterBody& BuildCharacterModel(engine::GameObject& modelRoot,
                                         game::BodyStylePointer style);

// Makes `puppetRoot` the ragdoll over a humanoid model built above, on `layer`.
engine::Puppet& BuildCharacterPuppet(engine::GameObject& puppetRoot, engine::GameObject& modelRoot,
                                     int layer);

} // namespace content::characters
