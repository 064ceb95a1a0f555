#include "game/core/MF.h"
#include "game/finish/BonusScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <cmath>

namespace game {

namespace {

constexpr float kAxisTolerance = 1e-3f;
constexpr int kJoggersFromLevel = 2;
constexpr int kDeliveryFromLevel = 10;
constexpr int kDeliveryChance = 33;
constexpr int kDeliveryMen = 2;

bool FacesAlongTheStreet(const PedestrianScript& ped) {
    const float yaw = std::fmod(std::abs(ped.transform().eulerAngles().y), 360.0f);
    return yaw < kAxisTolerance || std::abs(yaw - 180.0f) < kAxisTolerance ||
           std::abs(yaw - 360.0f) < kAxisTolerance;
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
    const int walkers = static_cast<int>(walkingPeds.size());
    if (level >= kJoggersFromLevel && level % 2 == 0) {
        for (const int index : MF::RandomPopNumbers(walkers / 3, walkers, false)) {
            TurnJogger(*walkingPeds[static_cast<size_t>(index)]);
        }
    }
    if (level >= kDeliveryFromLevel &&
        (level == kDeliveryFromLevel || MF::randomChance(kDeliveryChance))) {
        for (const int index :
             MF::RandomPopNumbers(std::min(kDeliveryMen, walkers), walkers, false)) {
            TurnDeliveryMan(*walkingPeds[static_cast<size_t>(index)]);
        }
    }
}

} // namespace game
