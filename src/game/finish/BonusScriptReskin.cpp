/*
 * Gives part of the street crowd new clips and skins that depend on the level. SwapClipsAndSkins
 * turns the level into a cycle number, SetForCycle turns that into a set of indices, and Pick or a
 * random draw chooses from the set for each pedestrian. Clips go to singleIdles and walkingPeds,
 * so those lists must be filled before the call, while skins go to the player's own list of
 * pedestrians.
 */
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/random/Random.h"
#include "game/characters/CharacterBody.h"
#include "game/core/ContentCatalogue.h"
#include "game/core/MF.h"
#include "game/finish/BonusScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <array>
#include <vector>

// From the fifth level on the street changes with each cycle of five: half the idlers and
// walkers take the cycle's new clips and a quarter of the crowd the cycle's new skins.
namespace game {

namespace {

constexpr int LEVELS_PER_CYCLE = 5;
constexpr int WALK_SETS = 5;
constexpr int IDLE_SETS = 4;
constexpr int SKIN_SETS = 5;
// A skin left out of every set: it is not a street pedestrian's.
constexpr int SKIN_NOT_ON_THE_STREET = 1;

using Indices = std::vector<int>;

const std::array<Indices, WALK_SETS> WALK_CLIP_SETS = {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}};
const std::array<Indices, IDLE_SETS> IDLE_CLIP_SETS = {
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}}};
const std::array<Indices, SKIN_SETS> SKIN_INDEX_SETS = {
    {{0, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13}}};

// The cycle's set, or past the last one `drawn` distinct random indices of `count`.
template <size_t N>
Indices SetForCycle(const std::array<Indices, N>& sets, const int cycle, const int drawn,
                    const int count) {
    // Cycles count from 1 and the array from 0: level 12 is cycle 2 and takes the second set. The
    // sets run out at different times, so level 25, cycle 5, still has a fixed walk set but
    // already draws its idle clips at random.
    if (cycle >= 1 && cycle <= static_cast<int>(N)) {
        return sets[static_cast<size_t>(cycle - 1)];
    }
    return MF::RandomPopNumbers(std::min(drawn, count), count, false);
}

template <typename Item> const Item* Pick(const std::vector<Item>& items, const Indices& indices) {
    if (indices.empty()) {
        return nullptr;
    }
    const int index =
        indices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(indices.size())))];
    // The fixed sets may name more items than the content holds. Such an index gives null, and the
    // pedestrian keeps what it has. The pointer is into the vector, so it lasts only while that
    // vector is unchanged.
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<size_t>(index)]
                                                                : nullptr;
}

void SwapSlot(std::vector<engine::Ref<PedestrianScript>>& peds, const char* slot,
              const std::vector<ClipPointer>& clips, const Indices& set) {
    const int count = static_cast<int>(peds.size());
    // Halves round down: of 7 pedestrians 3 are chosen. Each makes its own pick, so they may
    // differ.
    for (const int index : MF::RandomPopNumbers(count / 2, count, false)) {
        PedestrianScript* const ped = peds[static_cast<size_t>(index)].Get();
        const ClipPointer* const clip = Pick(clips, set);
        if (ped != nullptr && ped->overrideController && clip != nullptr && *clip) {
            ped->overrideController->Set(slot, *clip);
        }
    }
}

} // namespace

void BonusScript::SwapClipsAndSkins(const int level) {
    if (level < LEVELS_PER_CYCLE || PlayerScript::Instance == nullptr) {
        return;
    }
    const int cycle = level / LEVELS_PER_CYCLE;
    const LocomotionClips& clips = Catalogue().locomotionClips();
    newWalkClips = clips.newWalks;
    newIdleClips = clips.newIdles;
    skinsPed = Catalogue().bodies().pedestrianSkins;
    const Indices walkSet =
        SetForCycle(WALK_CLIP_SETS, cycle, 2, static_cast<int>(newWalkClips.size()));
    const Indices idleSet =
        SetForCycle(IDLE_CLIP_SETS, cycle, 3, static_cast<int>(newIdleClips.size()));
    SwapSlot(singleIdles, "Idle", newIdleClips, idleSet);
    SwapSlot(walkingPeds, "Walking", newWalkClips, walkSet);

    newSkinsTmp.clear();
    // Cycles from 6 on are all treated as 6, one past the last set, which means a random draw.
    const Indices skinSet = SetForCycle(SKIN_INDEX_SETS, std::clamp(cycle, 1, SKIN_SETS + 1), 3,
                                        static_cast<int>(skinsPed.size()));
    for (const int index : skinSet) {
        // A random draw can contain the excluded skin, so it is filtered here too and the set may
        // end up smaller than three.
        if (index != SKIN_NOT_ON_THE_STREET && index >= 0 &&
            index < static_cast<int>(skinsPed.size())) {
            newSkinsTmp.push_back(skinsPed[static_cast<size_t>(index)]);
        }
    }
    if (newSkinsTmp.empty()) {
        return;
    }
    std::vector<PedestrianScript*> plain;
    for (const engine::Ref<PedestrianScript>& ped : PlayerScript::Instance->peds) {
        if (ped && !ped->cop && ped->specialType != static_cast<int>(PedVisualType::Athletic)) {
            plain.push_back(ped.Get());
        }
    }
    const int count = static_cast<int>(plain.size());
    // Rounds down as well, so a crowd of 10 gets 2 new skins and one below 4 gets none.
    for (const int index : MF::RandomPopNumbers(count / 4, count, false)) {
        PedestrianScript* const ped = plain[static_cast<size_t>(index)];
        if (ped->smr) {
            ped->smr->SetStyle(newSkinsTmp[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(newSkinsTmp.size())))]);
        }
    }
}

} // namespace game
