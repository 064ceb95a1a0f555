/*
 * Fills a section of the level with pedestrians, one pattern per slot, moving along z by the
 * cursor kept in LevelScript. MakePedestrians shuffles the planned codes, may put a double spree
 * in one slot, and hands the slots to MakeSlot one after another. Patterns one row deep leave the
 * cursor where it is and longer ones push it on; the slot loop then adds the plan's spacing. Once
 * all slots are built, the pedestrians in the level's pedPack learn where the section's last slot
 * ended. The random draws decide position, heading, behaviour and look.
 */
#include "game/level/CrowdSpawner.h"

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/ListExtensions.h"
#include "game/core/MF.h"
#include "game/level/CrowdPlan.h"
#include "game/level/LevelScript.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

int IdleOrWalking() {
    return static_cast<int>(MF::randomBool() ? PedBehaviourType::Idle : PedBehaviourType::Walking);
}

int ManOrWoman() {
    return static_cast<int>(MF::randomBool() ? PedVisualType::Woman : PedVisualType::Man);
}

constexpr int IDLE = static_cast<int>(PedBehaviourType::Idle);
constexpr int CYCLING = static_cast<int>(PedBehaviourType::Cycling);
constexpr int MAN = static_cast<int>(PedVisualType::Man);
constexpr int ATHLETIC = static_cast<int>(PedVisualType::Athletic);

// Patterns built twice in the same slot of a gang level.
bool DoubledInGangLevel(const CrowdSlot slot) {
    return slot != CrowdSlot::Pack && slot != CrowdSlot::Cop;
}

} // namespace

float CrowdSpawner::HalfWidth() const {
    return level_.width / 2.0f;
}

void CrowdSpawner::MakePedestrians(const bool makeSpree) {
    CrowdPlan plan = CrowdPlan::ForLevel();
    ListExtensions::Shuffle(plan.codes);
    if (makeSpree) {
        // Only the first plan.slots codes are used, so the spree has to replace one of those. This
        // comes after the shuffle, which could otherwise carry it out of that range.
        plan.codes[static_cast<size_t>(engine::Random::Range(0, plan.slots))] =
            CrowdSlot::DoubleSpree;
    }
    // Entries left from an earlier section would otherwise have their maxZ overwritten by the loop
    // at the end.
    level_.pedPack.clear();
    const bool gang = GCM::Instance != nullptr && GCM::Instance->gangMode;
    for (int i = 0; i < plan.slots; ++i) {
        const CrowdSlot slot = plan.codes[static_cast<size_t>(i)];
        const float slotZ = level_.z;
        MakeSlot(slot);
        if (gang && DoubledInGangLevel(slot)) {
            const float firstEnd = level_.z;
            // The second pattern starts from the same z as the first, so the two share one stretch
            // of road. They may differ in length: if the first ends at 114 and the second at 120,
            // the next slot is measured from 120.
            level_.z = slotZ;
            MakeSlot(slot);
            level_.z = std::max(firstEnd, level_.z);
        }
        level_.AddZ(plan.spacing);
    }
    // The loop has added the spacing after the last slot too, so one spacing is taken back to get
    // the point where that slot ended.
    const float lastSlotZ = level_.z - plan.spacing;
    for (const auto& ped : level_.pedPack) {
        if (ped) {
            ped->maxZ = lastSlotZ;
        }
    }
}

void CrowdSpawner::MakeSlot(const CrowdSlot slot) {
    switch (slot) {
    case CrowdSlot::Lone:
        MakeSinglePedestrian();
        break;
    case CrowdSlot::Couple:
        MakeCouplePedestrian(RANDOM_COUPLE_CENTRE);
        break;
    case CrowdSlot::Pack:
        MakePackOfPeds();
        break;
    case CrowdSlot::Cyclist:
        MakeSingleCyclist();
        break;
    case CrowdSlot::Cop:
        MakeSingleCop();
        break;
    case CrowdSlot::Athletic:
        MakeSingleAthleticPedestrian();
        break;
    case CrowdSlot::DoubleSpree:
        MakeDoubleSpree();
        break;
    }
}

void CrowdSpawner::MakeSinglePedestrian() {
    const glm::vec3 position{level_.RandomXPos(), 0.0f, level_.z};
    const float direction = MF::randomSign();
    // Drawn in a statement of its own because C++ leaves the evaluation order of call arguments
    // open; two draws inside the MakePed call could happen in either order.
    const int behaviour = IdleOrWalking();
    level_.MakePed(position, direction, behaviour, ManOrWoman());
}

void CrowdSpawner::MakeSingleCyclist() {
    const glm::vec3 position{level_.RandomXPos(), 0.0f, level_.z};
    level_.MakePed(position, MF::randomSign(), CYCLING, MAN);
}

void CrowdSpawner::MakeSingleCop() {
    const glm::vec3 position{level_.RandomXPos(), 0.0f, level_.z};
    const float direction = MF::randomSign();
    level_.MakeCop(position, direction, IdleOrWalking());
}

void CrowdSpawner::MakeSingleAthleticPedestrian() {
    const glm::vec3 position{level_.RandomXPos(), 0.0f, level_.z};
    const float direction = MF::randomSign();
    level_.MakePed(position, direction, IdleOrWalking(), ATHLETIC);
}

void CrowdSpawner::MakeCouplePedestrian(float xCentre) {
    // A centre beyond the road edge is swapped for a random one. RANDOM_COUPLE_CENTRE therefore
    // does its job only while half the road width is below 10.
    if (std::abs(xCentre) > HalfWidth()) {
        xCentre = level_.RandomXPos();
    }
    MakeFacingPair({xCentre - COUPLE_HALF_GAP, 0.0f, level_.z},
                   {xCentre + COUPLE_HALF_GAP, 0.0f, level_.z});
}

void CrowdSpawner::MakeFacingPair(const glm::vec3 a, const glm::vec3 b) {
    PedestrianScript* first = level_.MakePed(a, 1.0f, IDLE, ManOrWoman());
    PedestrianScript* second = level_.MakePed(b, 1.0f, IDLE, ManOrWoman());
    // Both must exist before either can turn to the other. MakePed may return null, and a
    // pedestrian left alone keeps the heading it was spawned with.
    if (first != nullptr && second != nullptr) {
        first->transform().LookAt(second->transform());
        second->transform().LookAt(first->transform());
    }
}

// The choices are tried in order: a line across the road in gang levels only, then a new pack
// while its test is on, and the file for whatever is left. The line stays at one z, while the
// other two move the cursor.
void CrowdSpawner::MakePackOfPeds() {
    const bool gang = GCM::Instance != nullptr && GCM::Instance->gangMode;
    if (gang && MF::randomBool()) {
        MakeLine();
        return;
    }
    if (AB::EnemyVariety2() && MF::randomBool()) {
        MakeNewPackOfPeds();
        return;
    }
    MakeFile();
}

void CrowdSpawner::MakeLine() {
    const float direction = MF::randomSign();
    const int behaviour = IdleOrWalking();
    const float edge = HalfWidth() - LINE_EDGE_MARGIN;
    for (int i = 0; i < LINE_COUNT; ++i) {
        // Dividing by LINE_COUNT - 1 puts the first and last man exactly on the edges. On a road 8
        // wide the edge is 3.5, so the eight stand 1 apart from -3.5 to 3.5.
        const float share = static_cast<float>(i) / static_cast<float>(LINE_COUNT - 1);
        level_.MakePed({MF::Lerp(-edge, edge, share), 0.0f, level_.z}, direction, behaviour, MAN);
    }
}

void CrowdSpawner::MakeFile() {
    const int formation = engine::Random::Range(0, 4);
    const float baseX = engine::Random::Range(-HalfWidth(), HalfWidth());
    const float side = MF::randomSign();
    // Behaviour, direction and step are drawn once for the whole file, so its members move alike
    // and stay evenly spaced; only the loose formation draws again for each man.
    const int behaviour = IdleOrWalking();
    const float direction = MF::randomSign();
    const float step = engine::Random::Range(3.0f, 5.0f);
    for (int i = 0; i < FILE_COUNT; ++i) {
        float offset = 0.0f;
        switch (formation) {
        case 1: // zigzag
            offset = MF::isEven(i) ? -COUPLE_HALF_GAP : COUPLE_HALF_GAP;
            break;
        case 2: // loose
            offset = engine::Random::Range(-1.0f, 1.0f);
            break;
        case 3: // diagonal
            // With side at 1 the offsets are 1.6, 2.4, 3.2 and 4.0, so the whole file leans to one
            // side of its base line.
            offset = side * (1.6f + 0.8f * static_cast<float>(i));
            break;
        default: // straight
            break;
        }
        level_.MakePed({baseX * LevelScript::RANDOM_X_SHARE + offset, 0.0f, level_.z}, direction,
                       behaviour, MAN);
        // The cursor also moves on after the last man, so a file takes 12 to 20 units before the
        // slot spacing is added.
        level_.AddZ(step);
    }
}

} // namespace game
