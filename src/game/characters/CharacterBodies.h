#pragma once

#include "game/characters/BodyStyle.h"

#include <vector>

namespace game {

// Every body style the characters wear.
struct CharacterBodies {
    BodyStylePointer man;
    BodyStylePointer woman;
    BodyStylePointer muscle; // the athletic build; the game sets its muscle weight
    BodyStylePointer cop;
    BodyStylePointer femaleCop;
    std::vector<BodyStylePointer> males;   // varied men when diversity is on
    std::vector<BodyStylePointer> females; // the first is the plain woman
    std::vector<BodyStylePointer> joggers;
    std::vector<BodyStylePointer> runners;
    BodyStylePointer deliveryMan;
    BodyStylePointer player; // yellow shirt, red boxing gloves
    BodyStylePointer playerAlternative;
    BodyStylePointer ally;
    std::vector<BodyStylePointer> pedestrianSkins; // unlocked through play
    BodyStylePointer dog;

    // Each humanoid style once, in a stable order, and the dog last.
    std::vector<BodyStylePointer> All() const;
};

} // namespace game
