/*
 * Builds the whole set of clips on the first call to Clips and shares it afterwards. HumanClips
 * flattens the groups into one list and leaves the dog's clips out.
 */
#include "content/characters/CharacterClips.h"

namespace content::characters {

const CharacterClips& Clips() {
    // The calls must follow the order in which CharacterClips declares its members.
    static const CharacterClips clips{MakeLocomotionClips(), MakeHandClips(), MakeActionClips(),
                                      MakeFallClips(), MakeDogClips()};
    return clips;
}

// The list is written by hand, so a clip added to a group must be added here too or it will be
// missing. The copied pointers keep the groups' order.
std::vector<ClipPointer> CharacterClips::HumanClips() const {
    std::vector<ClipPointer> all;
    const auto add = [&all](const auto& clips) {
        all.insert(all.end(), clips.begin(), clips.end());
    };
    add(locomotion.idles);
    add(locomotion.newIdles);
    all.push_back(locomotion.readyIdle);
    all.push_back(locomotion.waving);
    add(locomotion.walks);
    add(locomotion.newWalks);
    all.insert(all.end(), {locomotion.sneakWalk, locomotion.walkWithKey});
    add(locomotion.joggings);
    all.insert(all.end(), {locomotion.run, locomotion.fastRun, locomotion.boostRun,
                           locomotion.pistolRun, locomotion.cycling});
    all.insert(all.end(), {hands.hookL, hands.hookR, hands.uppercutL, hands.uppercutR, hands.push});
    all.insert(all.end(), {actions.jump, actions.jumpKick, actions.stumble, actions.die});
    add(actions.allyDeaths);
    all.insert(all.end(), {actions.celebrate, actions.hiddenOn, actions.hiddenOff, actions.brag});
    add(falls.reactL);
    add(falls.reactR);
    all.insert(all.end(), {falls.standFromFront, falls.standFromBack, falls.jumpOver,
                           falls.jumpDeath1, falls.jumpDeath2});
    return all;
}

} // namespace content::characters
