/*
 * Flattens the character styles into one list, in a fixed order that ends with the dog.
 */
#include "game/characters/CharacterBodies.h"

namespace game {

std::vector<BodyStylePointer> CharacterBodies::All() const {
    // `woman` is left out because the plain woman already comes in as the first of `females`.
    std::vector<BodyStylePointer> all = {man, muscle, cop, femaleCop};
    all.insert(all.end(), males.begin(), males.end());
    all.insert(all.end(), females.begin(), females.end());
    all.insert(all.end(), joggers.begin(), joggers.end());
    all.insert(all.end(), runners.begin(), runners.end());
    all.insert(all.end(), {deliveryMan, player, playerAlternative, ally});
    all.insert(all.end(), pedestrianSkins.begin(), pedestrianSkins.end());
    all.push_back(dog);
    return all;
}

} // namespace game
