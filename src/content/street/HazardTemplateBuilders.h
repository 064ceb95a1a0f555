/*
 * Declares builders with one common signature, so that each can be stored in a template table or
 * called directly on a child object. A builder furnishes the object it is given and returns
 * nothing.
 */
#pragma once

namespace engine {
// References need no full type, which keeps engine headers out of this one.
class GameObject;
}

namespace content::street {

// The builders behind the hazard and pickup templates.
void BuildSaw(engine::GameObject& root);
void BuildSpringGlove(engine::GameObject& root);
void BuildRamp(engine::GameObject& root);
void BuildGreenArrow(engine::GameObject& root);
void BuildBooster(engine::GameObject& root);
void BuildSlowCrate(engine::GameObject& root);
void BuildCoinCrate(engine::GameObject& root);
void BuildBarrel(engine::GameObject& root);
void BuildBarrierBoxes(engine::GameObject& root);
void BuildBarrierFence0(engine::GameObject& root);
void BuildBarrierFence1(engine::GameObject& root);
void BuildStreetCoin(engine::GameObject& root);
void BuildChestKey(engine::GameObject& root);
void BuildVase(engine::GameObject& root);
void BuildCrown(engine::GameObject& root);
void BuildVehicle(engine::GameObject& root);

} // namespace content::street
