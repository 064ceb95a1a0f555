/*
 * Lays out the longer crowd patterns, which take up a stretch of z instead of a single row. The
 * double spree and the zigzag save the starting z, describe a CorridorPath from it, move the
 * level's cursor past the whole path and then place pedestrians by path parameter. The groups and
 * the crowd place at the cursor itself and move it between placements. MakeNewPackOfPeds draws a
 * variant and the values its builders share, and adds a fixed tail behind whichever one was built.
 */
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/level/CorridorPath.h"
#include "game/level/CrowdSpawner.h"
#include "game/level/LevelScript.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <cmath>

// The larger crowd patterns: the double spree corridor and the new packs.
namespace game {
namespace {

constexpr int IDLE = static_cast<int>(PedBehaviourType::Idle);
constexpr int WALKING = static_cast<int>(PedBehaviourType::Walking);

int ManOrWoman() {
    return static_cast<int>(MF::randomBool() ? PedVisualType::Woman : PedVisualType::Man);
}

// Path starts stay within 80 % of the usual random spread.
constexpr float PATH_START_SHARE = 0.8f;
constexpr float SPREE_STEP_STRAIGHT = 3.34f;
constexpr float SPREE_STEP_BOWED = 4.0f;
constexpr float NEW_PACK_HALF_GAP = 0.88f;
constexpr float GROUP_COUPLE_STEP = 2.5f;
constexpr float GROUP_STEP = 9.0f;
constexpr float NEW_PACK_TAIL = 3.0f;
constexpr int CROWD_COUNT = 20;
constexpr float CROWD_STEP = 1.0f;

} // namespace

void CrowdSpawner::MakeDoubleSpree() {
    // Shape 0 is a straight corridor, 1 slants to another x, and 2 bows out to one side and comes
    // back.
    const int shape = engine::Random::Range(0, 3);
    const int couples = engine::Random::Range(4, 6);
    float bulge = MF::randomSign();
    float bow = 0.0f;
    if (shape == 2) {
        bulge *= engine::Random::Range(2.0f, 5.0f);
        // Maps a bulge of 2 to 5 onto 0 to 1, so that a stronger bow spaces its couples wider. A
        // bulge of -3.5 gives a bow of 0.5 and a step of 3.67, which makes four couples 14.68
        // long.
        bow = (std::abs(bulge) - 2.0f) / 3.0f;
    } else {
        bulge = 0.0f;
    }
    const float step = MF::Lerp(SPREE_STEP_STRAIGHT, SPREE_STEP_BOWED, bow);
    const float pathLength = step * static_cast<float>(couples);
    const float startX = engine::Random::Range(-HalfWidth(), HalfWidth()) *
                         LevelScript::RANDOM_X_SHARE * PATH_START_SHARE;
    const float z = level_.z;
    CorridorPath path;
    path.a = {startX, 0.0f, z};
    if (shape == 1) {
        const float edge = HalfWidth() - LINE_EDGE_MARGIN;
        const float turn = MF::randomSign();
        const float reach = engine::Random::Range(1.0f, 4.0f);
        // The slant may reach up to 4 units sideways, so its end is held inside the road edges.
        path.c = {std::clamp(startX + turn * reach, -edge, edge), 0.0f, z + pathLength};
        path.b = MF::Median(path.a, path.c);
    } else {
        path.c = {startX, 0.0f, z + pathLength};
        // A quadratic curve passes its middle at half the control point's offset: a bulge of 4
        // bends the corridor by 2. With no bulge the path is straight.
        path.b = {startX + bulge, 0.0f, z + pathLength / 2.0f};
    }
    level_.AddZ(pathLength);
    const float halfGap = AB::EnemyVariety2() ? 0.99f : 0.9f;
    for (int j = 0; j < couples; ++j) {
        const float p = CorridorPath::Parameter(j, couples);
        const glm::vec3 centre = path.Point(p);
        const glm::vec3 side = path.Side(p);
        MakeFacingPair(centre - side * halfGap, centre + side * halfGap);
    }
}

int CrowdSpawner::DrawNewPackVariant() const {
    // Variants open up every five levels: below level 10 only groups are possible, from 10 the
    // zigzag joins in, and from 15 the crowd does.
    const int variants = std::min(GCM::cl() / 5, 3);
    int variant = variants > 0 ? engine::Random::Range(0, variants) : 0;
    // A drawn crowd stands only if the level has none yet and a further toss agrees; otherwise the
    // draw is repeated between groups and zigzag.
    if (variant == 2 && (level_.instCrowd || !MF::randomBool())) {
        variant = engine::Random::Range(0, 2);
    }
    return variant;
}

void CrowdSpawner::MakeNewPackOfPeds() {
    const int variant = DrawNewPackVariant();
    const bool pairs = MF::randomBool();
    const float direction = MF::randomSign();
    const float side = MF::randomSign();
    switch (variant) {
    case 0:
        MakeGroupsAcross(pairs, direction, side);
        break;
    case 1:
        MakeZigzag(pairs, direction, side);
        break;
    default:
        MakeCrowd();
        break;
    }
    level_.AddZ(NEW_PACK_TAIL);
}

void CrowdSpawner::MakeGroupsAcross(const bool pairs, const float direction, float side) {
    const int couplesPerGroup = engine::Random::Range(1, 4);
    // Larger groups come in smaller numbers, which caps the pattern at six couples: 3 x 1, 3 x 2
    // or 2 x 3.
    const int groups = couplesPerGroup == 3 ? 2 : 3;
    const int lateralMode = engine::Random::Range(0, 3);
    const float baseX = lateralMode == 0 ? 0.0f
                                         : engine::Random::Range(-HalfWidth(), HalfWidth()) *
                                               LevelScript::RANDOM_X_SHARE * PATH_START_SHARE;
    // The bounds stay in order only with a half width of at least 4, or 3 when the groups are set
    // about the road's middle. Mode 2 draws this value anew for each group.
    float offset = engine::Random::Range(1.0f, HalfWidth() - (lateralMode == 0 ? 2.0f : 3.0f));
    const bool randomSides = MF::randomBool();
    for (int group = 0; group < groups; ++group) {
        if (group > 0) {
            level_.AddZ(GROUP_STEP);
        }
        if (lateralMode == 2) {
            offset = engine::Random::Range(1.0f, HalfWidth() - 2.0f);
        }
        const float x = baseX + side * offset;
        for (int couple = 0; couple < couplesPerGroup; ++couple) {
            if (couple > 0) {
                // The step is added only between couples, as GROUP_STEP is only between groups.
                // Two groups of three thus span 4 x 2.5 + 9 = 19 units.
                level_.AddZ(GROUP_COUPLE_STEP);
            }
            if (pairs) {
                level_.MakePed({x - NEW_PACK_HALF_GAP, 0.0f, level_.z}, direction, WALKING,
                               ManOrWoman());
                level_.MakePed({x + NEW_PACK_HALF_GAP, 0.0f, level_.z}, direction, WALKING,
                               ManOrWoman());
            } else {
                // MakeCouplePedestrian replaces an x beyond the road edge with a random one,
                // whereas the walking pair above stands at x as computed.
                MakeCouplePedestrian(x);
            }
        }
        side = randomSides ? MF::randomSign() : -side;
    }
}

void CrowdSpawner::MakeZigzag(const bool pairs, const float direction, float side) {
    const int count = engine::Random::Range(7, 11);
    const float startX = engine::Random::Range(-HalfWidth(), HalfWidth()) *
                         LevelScript::RANDOM_X_SHARE * PATH_START_SHARE;
    const float bend =
        MF::randomBool()
            ? 0.0f
            : MF::randomSign() * engine::Random::Range(2.0f, HalfWidth() - 2.0f) * 0.5f;
    const float z = level_.z;
    const float span = static_cast<float>(count);
    // The control point is the exact midpoint of the ends, so the path is a straight slant, and a
    // bend of zero runs it parallel to the road. It allows 2 units per pedestrian: eight of them
    // get 16 units and stand from 0.8 to 15.2 along it.
    const CorridorPath path{
        {startX + bend, 0.0f, z}, {startX, 0.0f, z + span}, {startX - bend, 0.0f, z + 2.0f * span}};
    level_.AddZ(2.0f * span);
    const int behaviour = pairs ? WALKING : IDLE;
    for (int j = 0; j < count; ++j) {
        const float p = CorridorPath::Parameter(j, count);
        const glm::vec3 across = side * path.Side(p);
        // The offset goes against across, so looking at position + across turns an idle pedestrian
        // towards the centre line. Flipping side after each one makes the zigzag.
        const glm::vec3 position = path.Point(p) - across * NEW_PACK_HALF_GAP;
        PedestrianScript* ped = level_.MakePed(position, direction, behaviour, ManOrWoman());
        if (ped != nullptr && behaviour == IDLE) {
            ped->transform().LookAt(position + across);
        }
        side = -side;
    }
}

void CrowdSpawner::MakeCrowd() {
    // Tells DrawNewPackVariant that this level has its crowd, so later packs cannot draw another.
    level_.instCrowd = true;
    for (int i = 0; i < CROWD_COUNT; ++i) {
        MakeSinglePedestrian();
        // MakeSinglePedestrian leaves the cursor alone, so without this step all twenty would
        // share one z.
        level_.AddZ(CROWD_STEP);
    }
}

} // namespace game
