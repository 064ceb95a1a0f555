/*
 * Varies the street for one level of the finish. Pedestrians that are not cops and face along the
 * street are sorted by type into two lists, the clip and skin swap runs next, and the walking list
 * then supplies joggers on even levels and delivery men from level 10.
 */
#include "game/core/MF.h"
#include "game/finish/BonusScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <cmath>

namespace game {

namespace {

constexpr float AXIS_TOLERANCE = 1e-3f;
constexpr int JOGGERS_FROM_LEVEL = 2;
constexpr int DELIVERY_FROM_LEVEL = 10;
constexpr int DELIVERY_CHANCE = 33;
constexpr int DELIVERY_MEN = 2;

bool FacesAlongTheStreet(const PedestrianScript& ped) {
    // A yaw just short of a full turn, such as 359.9995, counts as straight too, hence the test
    // against 360; -180 folds to 180 and passes, 90 fails.
    const float yaw = std::fmod(std::abs(ped.transform().eulerAngles().y), 360.0f);
    return yaw < AXIS_TOLERANCE || std::abs(yaw - 180.0f) < AXIS_TOLERANCE ||
           std::abs(yaw - 360.0f) < AXIS_TOLERANCE;
}

} // namespace

void BonusScript::StreetVarietyPass(const int level) {
    singleIdles.clear();
    walkingPeds.clear();
    if (PlayerScript::Instance == nullptr) {
        return;
    }
    for (const engine::Ref<PedestrianScript>& ped : PlayerScript::Instance->peds) {
        if (!ped || ped->cop || !FacesAlongTheStreet(*ped)) {
            continue;
        }
        if (ped->type == 0) {
            singleIdles.push_back(ped);
        } else if (ped->type == 1) {
            walkingPeds.push_back(ped);
        }
    }
    SwapClipsAndSkins(level);
    const int walkers = static_cast<int>(walkingPeds.size());
    if (level >= JOGGERS_FROM_LEVEL && level % 2 == 0) {
        // Integer division: ten walkers ask for three joggers, two walkers for none.
        for (const int index : MF::RandomPopNumbers(walkers / 3, walkers, false)) {
            TurnJogger(*walkingPeds[static_cast<size_t>(index)]);
        }
    }
    // Level 10 itself passes without a draw; later levels depend on the chance.
    if (level >= DELIVERY_FROM_LEVEL &&
        (level == DELIVERY_FROM_LEVEL || MF::randomChance(DELIVERY_CHANCE))) {
        for (const int index :
             MF::RandomPopNumbers(std::min(DELIVERY_MEN, walkers), walkers, false)) {
            TurnDeliveryMan(*walkingPeds[static_cast<size_t>(index)]);
        }
    }
}

} // namespace game
