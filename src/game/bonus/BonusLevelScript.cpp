/*
 * Builds the bonus course by laying shuffled sections one after another along z. The member z is
 * the shared cursor: each section builder places its objects from it and moves it past its own
 * run, and MakeLevel then adds a gap. MakeLevel must set mxDef and z before any builder runs, and
 * it raises the stored course count last because MakeRamp still reads it. Vases created on the way
 * are collected in the vases list, which the per-frame update searches for ones to smash.
 */
#include "game/bonus/BonusLevelScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/bonus/BonusLevelTuning.h"
#include "game/core/ListExtensions.h"
#include "game/core/MF.h"
#include "game/level/LevelScript.h"
#include "game/level/NewObstaclesGenerationScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedVisualType.h"
#include "game/street/VaseScript.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace game {

namespace tuning = BonusLevelTuning;

namespace {

// Low enough that adding one to a stored count cannot overflow an int.
constexpr int STORED_BONUS_LEVELS_LIMIT = 1'000'000'000;
// The quaternion constructor takes w first, so this is the identity.
constexpr glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};

// A plain enum, so its values mix with the random int that fills the last slot of the section
// list.
enum Section { CROWD = 0, RAMP = 1, RAIL = 2 };

glm::vec3 Flat(const float x, const float z) {
    return {x, 0.0f, z};
}

// Looking along +z (0, 0, 1) gives +x (1, 0, 0). A flat unit vector keeps its length, so callers
// can scale the result by a distance directly.
glm::vec3 TurnedRight(const glm::vec3 direction) {
    return {direction.z, 0.0f, -direction.x};
}

} // namespace

int BonusLevelScript::bonusCl() {
    const int stored = engine::PlayerPrefs::GetInt(BONUS_CL_KEY, 0);
    if (stored < 0 || stored > STORED_BONUS_LEVELS_LIMIT) {
        spdlog::warn("'{}' holds {}, which no count of bonus levels can be; reading 0",
                     BONUS_CL_KEY, stored);
        return 0;
    }
    return stored;
}

// Clamping keeps what is written inside the range bonusCl accepts, so a count at the limit stays
// there and does not read back as 0.
void BonusLevelScript::SetBonusCl(const int value) {
    engine::PlayerPrefs::SetInt(BONUS_CL_KEY, std::clamp(value, 0, STORED_BONUS_LEVELS_LIMIT));
}

void BonusLevelScript::Awake() {
    Instance = this;
}

// Clears the pointer only if it is still this object's own, so a replacement that has already
// woken stays registered.
void BonusLevelScript::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Without a level builder the course has no length: outZ equals startZ and the stored count is
// left alone.
void BonusLevelScript::MakeLevel(const float startZ, float& outZ) {
    LevelScript* const level = LevelScript::Instance;
    if (level == nullptr) {
        spdlog::warn("bonus course: no level builder; the course is empty");
        outZ = startZ;
        return;
    }
    const int played = bonusCl();
    // Half the street less a margin: the furthest x from the centre line that MakePedestrians
    // works with when it places a crowd.
    mxDef = level->width / 2.0f - tuning::EDGE_MARGIN;
    z = startZ + (played == 0 ? tuning::FIRST_START_GAP : tuning::LATER_START_GAP);
    // Each course has three crowds, one ramp and two rails, plus a seventh section that is a ramp
    // or a rail. Only the order and that last pick differ.
    std::vector<int> sections = {CROWD, CROWD, CROWD, RAMP, RAIL, RAIL, MF::RangeI(1, 3)};
    ListExtensions::Shuffle(sections);
    bool firstRail = true;
    for (const int section : sections) {
        if (section == CROWD) {
            MakePedestrians();
            z += tuning::CROWD_SECTION_GAP;
        } else if (section == RAMP) {
            MakeRamp();
            z += tuning::RAMP_SECTION_GAP;
        } else {
            // Just the first rail section of a course can be the double vase one, and only when
            // the number of earlier courses is even, so the very first course has it.
            MakeRail(firstRail && MF::isEven(played));
            firstRail = false;
            z += tuning::RAIL_SECTION_GAP;
        }
    }
    outZ = z;
    // Raised only after the sections are built: MakeRamp compares the stored count with 0 to
    // decide on its arrow, and an earlier write would take the arrow from the first course.
    SetBonusCl(played + 1);
}

// Lays the control points of a curve from z on, then walks it and puts two positions at each step,
// halfDst to either side of the curve. For type 0 with x 0, shift 4 and length 30 the points run
// from x 2 through 0 to -2, a straight diagonal.
std::vector<glm::vec3> BonusLevelScript::GetPlacementPositions(const int count, const int type,
                                                               const float spacing, const float x,
                                                               const float shift) {
    std::vector<glm::vec3> positions;
    // A single step would divide by count - 1 = 0 below. The refusal returns before z moves, so
    // the course does not grow.
    if (count < 2) {
        spdlog::warn("bonus formation of {} asked for; formations hold 2 or more", count);
        return positions;
    }
    const float length = static_cast<float>(count) * spacing;
    glm::vec3 a;
    glm::vec3 b;
    glm::vec3 c;
    glm::vec3 d{0.0f};
    if (type == 0) {
        a = Flat(x + shift / 2.0f, z);
        b = Flat(x, z + length / 2.0f);
        c = Flat(x - shift / 2.0f, z + length);
    } else if (type == 1) {
        a = Flat(x, z);
        b = Flat(x + shift, z + length / 2.0f);
        c = Flat(x, z + length);
    } else {
        a = Flat(x, z);
        b = Flat(x + shift, z + length / 3.0f);
        c = Flat(x - shift, z + length / 1.5f);
        d = Flat(x, z + length);
    }
    const auto point = [&](const float t) {
        return type == 2 ? MF::CubicCurve(a, b, c, d, t) : MF::QuadraticLerp(a, b, c, t);
    };
    // The S-curve's direction follows the quadratic through its first three points.
    const auto directionCurve = [&](const float t) { return MF::QuadraticLerp(a, b, c, t); };
    // Moved only after the control points are fixed, since they are measured from the old z.
    z += length;
    float sign = MF::randomSign();
    for (int k = 0; k < count; ++k) {
        const float t = MF::Lerp(tuning::CURVE_FIRST, tuning::CURVE_LAST,
                                 static_cast<float>(k) / static_cast<float>(count - 1));
        const glm::vec3 p = point(t);
        // The direction is the difference between two points just ahead of and behind t, so pairs
        // stand square to the curve and not to the street.
        const glm::vec3 direction = MF::Normalized(directionCurve(t + tuning::CURVE_TANGENT_STEP) -
                                                   directionCurve(t - tuning::CURVE_TANGENT_STEP));
        const glm::vec3 side = TurnedRight(direction);
        positions.push_back(p + side * (-sign) * halfDst);
        positions.push_back(p + side * sign * halfDst);
        // Swapping the order within each pair puts the even indices on alternating sides, which is
        // what lets MakePedestrians make a zig-zag by taking every second position.
        sign = -sign;
    }
    return positions;
}

// Draws a formation, fits it between the street's edges and fills it with walkers or cyclists. It
// uses the level builder unchecked, so it must run after MakeLevel's test.
void BonusLevelScript::MakePedestrians() {
    LevelScript& level = *LevelScript::Instance;
    const int formation = MF::RangeI(0, 3);
    const bool cyclists = MF::randomChance(tuning::CYCLIST_PERCENT);
    // This counts steps along the curve, each giving a pair: formation 1 with 10 makes 20 walkers,
    // while formation 0 with 12 makes only 12 people. Cyclists ride further apart, and apart from
    // the zig-zag they come in smaller numbers, which keeps the formations between 30 and 40 long.
    int count = 12;
    if (formation == 1) {
        count = cyclists ? 6 : 10;
    } else if (formation == 2) {
        count = cyclists ? 8 : 12;
    }
    const float spacing = formation == 0 ? (cyclists ? 3.3f : 2.5f) : (cyclists ? 5.0f : 3.3f);
    float shift = 0.0f;
    if (formation == 0) {
        // The factor can be 0, which gives a straight file along the street.
        shift = static_cast<float>(MF::RangeI(-1, 2)) * MF::RangeF(2.5f, 5.0f);
    } else if (formation == 1) {
        shift = MF::randomSign() * MF::RangeF(5.0f, 6.0f);
    } else {
        shift = MF::randomSign() * MF::RangeF(6.0f, 8.0f);
    }
    // The room left for the centre once the pair's half width and the sideways shift are taken
    // off. A bend leans its full shift to one side, while the other formations are charged half of
    // it.
    const float m = mxDef - halfDst - std::abs(shift) / (formation == 1 ? 1.0f : 2.0f);
    // Only the side the formation leans to is narrowed, and an S narrows both. With mxDef 5,
    // halfDst 0.9 and a bend of +6, m is -1.9 and the centre may lie from -5 to -1.9.
    const float lo = formation == 2 || shift < 0.0f ? m : mxDef;
    const float hi = formation == 2 || shift > 0.0f ? m : mxDef;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const float centre = std::clamp(level.RandomXPos(), -lo, std::max(-lo, hi));
    const std::vector<glm::vec3> positions =
        GetPlacementPositions(count, formation, spacing, centre, shift);
    const int behaviour =
        static_cast<int>(cyclists ? PedBehaviourType::Cycling : PedBehaviourType::Walking);
    for (size_t i = 0; i < positions.size(); ++i) {
        // A zig-zag is a single file: one member of each pair, alternating sides.
        if (formation == 0 && i % 2 != 0) {
            continue;
        }
        const int look = static_cast<int>(
            MF::randomChance(tuning::WOMAN_PERCENT) ? PedVisualType::Woman : PedVisualType::Man);
        level.MakePed(positions[i], -1.0f, behaviour, look);
    }
}

// Places a ramp and then, on an even choice, either a raised rail with vases or coins, or an arc
// of coins along the jump with a barrier ahead. Positions are taken from rampZ because z moves on
// in between.
void BonusLevelScript::MakeRamp() {
    LevelScript& level = *LevelScript::Instance;
    const float rampZ = z;
    engine::GameObject* const ramp =
        level.rampPrefab.empty()
            ? nullptr
            : engine::Instantiate(level.rampPrefab, Flat(level.RandomXPos(), rampZ), NO_ROTATION);
    // The arrow appears only on the first course, and as a child of the ramp it follows it.
    if (ramp != nullptr && bonusCl() == 0 && !level.greenArrowPrefab.empty()) {
        const glm::vec3 above = ramp->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
        if (engine::GameObject* arrow = engine::Instantiate(level.greenArrowPrefab, above,
                                                            NO_ROTATION, &ramp->transform())) {
            arrow->transform().SetLocalScale(arrow->transform().localScale() *
                                             tuning::RAMP_ARROW_SCALE);
        }
    }
    z += tuning::RAMP_RUN;
    if (MF::randomBool()) {
        // The cursor moves before the rail is made, so the course keeps its spacing even when no
        // rail can be created.
        z += tuning::RAMP_TO_RAIL_RUN;
        engine::Transform* const rail = CreateRail(
            Flat(level.RandomXPos(), rampZ + tuning::RAMP_RAIL_OFFSET), tuning::RAMP_RAIL_LENGTH);
        if (rail == nullptr) {
            return;
        }
        // The slope up stays: a jump that falls short of the rail lands before it and runs up
        // it, instead of running on under the rail out of sight.
        const glm::vec3 top = rail->position() + glm::vec3(0.0f, railHeight, 0.0f);
        const glm::vec3 a = top + glm::vec3(0.0f, 0.0f, tuning::LINE_START);
        const glm::vec3 c = top + glm::vec3(0.0f, 0.0f, tuning::RAMP_RAIL_LENGTH);
        if (MF::randomBool()) {
            for (const float side : {-halfDst, halfDst}) {
                const glm::vec3 offset{side, 0.0f, 0.0f};
                // The median as the middle point makes the curve a straight line along the rail.
                InstantiateObjects(vasePrefab, a + offset, MF::Median(a, c) + offset, c + offset,
                                   tuning::RAMP_VASES_PER_LINE, tuning::RAMP_LINE_FROM,
                                   tuning::RAMP_LINE_TO);
            }
        } else {
            InstantiateObjects(coinPrefab, a, MF::Median(a, c), c, tuning::RAMP_RAIL_COINS,
                               tuning::RAMP_LINE_FROM, tuning::RAMP_LINE_TO);
        }
        return;
    }
    // Beyond w the ramp counts as close to an edge, and the arc is then turned only towards the
    // middle of the street.
    const float w = level.width / 2.0f - tuning::EDGE_MARGIN - tuning::ARC_EDGE_MARGIN;
    const float rampX = ramp != nullptr ? ramp->transform().position().x : 0.0f;
    float yaw = MF::RangeF(-tuning::ARC_CENTRE_YAW, tuning::ARC_CENTRE_YAW);
    if (rampX < -w) {
        yaw = MF::RangeF(0.0f, tuning::ARC_EDGE_YAW);
    } else if (rampX > w) {
        yaw = MF::RangeF(-tuning::ARC_EDGE_YAW, 0.0f);
    }
    // Positive yaw turns towards +x: 30 degrees gives (0.5, 0, 0.87). That is why a ramp on the
    // far left draws its yaw from 0 upwards.
    const glm::vec3 forward =
        glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)) * glm::vec3(0, 0, 1);
    const PlayerScript* const player = PlayerScript::Instance;
    const float speed = player != nullptr ? player->speed : 0.0f;
    const float jumpHeight = player != nullptr ? player->jumpHeight : 0.0f;
    const float frameRate = 60.0f;
    const glm::vec3 p0 = Flat(rampX, rampZ);
    // Speed is treated as distance per frame at 60 frames a second: 0.2 makes 12 units a second.
    // Without a player, speed and jump height are 0 and the three curve points coincide at the
    // ramp.
    const glm::vec3 p2 = p0 + forward * (speed * frameRate * tuning::ARC_SECONDS);
    const glm::vec3 p1 =
        MF::Median(p0, p2) + glm::vec3(0.0f, jumpHeight * tuning::ARC_HEIGHT_FACTOR, 0.0f);
    InstantiateObjects(coinPrefab, p0, p1, p2, tuning::ARC_COINS, tuning::ARC_FROM, tuning::ARC_TO);
    PlaceBarrier(rampZ + tuning::ARC_BARRIER_AHEAD);
}

// Returns one kind per rail, and MakeRail pairs them with its x positions by index. A lone rail
// always carries something, and two rails never share a kind, so at most one of them is bare.
std::vector<int> BonusLevelScript::RailKinds(const int rails, const bool doubleVase) {
    if (doubleVase) {
        return {2};
    }
    if (rails == 1) {
        return {MF::RangeI(0, 2)};
    }
    std::vector<int> kinds = {-1, 0, 1};
    ListExtensions::Shuffle(kinds);
    return {kinds[0], kinds[1]};
}

void BonusLevelScript::MakeRail(const bool doubleVase) {
    const int rails = doubleVase ? 1 : MF::RangeI(1, 3);
    std::vector<float> xs = {-tuning::RAIL_SIDE_X, tuning::RAIL_SIDE_X};
    if (rails == 1) {
        const float choices[] = {-tuning::RAIL_SIDE_X, 0.0f, tuning::RAIL_SIDE_X};
        // Indexing this way relies on RangeI never returning its upper bound, as 3 would be past
        // the end.
        xs = {choices[MF::RangeI(0, 3)]};
    }
    const std::vector<int> kinds = RailKinds(rails, doubleVase);
    for (size_t i = 0; i < kinds.size(); ++i) {
        MakeRailOfKind(xs[i], kinds[i]);
    }
    if (MF::randomChance(tuning::RAIL_BARRIER_PERCENT)) {
        // Measured from the section's start, so it has to come before z moves on.
        PlaceBarrier(z + MF::RangeF(tuning::RAIL_BARRIER_MIN, tuning::RAIL_BARRIER_MAX));
    }
    // The run is the same whatever rails were drawn, so rail lengths do not affect where the next
    // section begins.
    z += tuning::RAIL_SECTION_RUN;
}

void BonusLevelScript::MakeRailOfKind(const float x, const int kind) {
    float length = tuning::BARE_RAIL_LENGTH;
    int vaseLines = 0;
    int coinLines = 0;
    if (kind == 0) {
        length = tuning::COIN_RAIL_LENGTH;
        coinLines = 1;
    } else if (kind == 1 && MF::randomBool()) {
        length = tuning::SHORT_VASE_RAIL_LENGTH;
        vaseLines = 1;
    } else if (kind == 1 || kind == 2) {
        length = tuning::LONG_VASE_RAIL_LENGTH;
        vaseLines = 2;
    }
    engine::Transform* const rail = CreateRail(Flat(x, z), length);
    if (rail == nullptr) {
        return;
    }
    const glm::vec3 top = rail->position() + glm::vec3(0.0f, railHeight, 0.0f);
    const glm::vec3 a = top + glm::vec3(0.0f, 0.0f, tuning::LINE_START);
    const glm::vec3 c = top + glm::vec3(0.0f, 0.0f, length);
    if (coinLines > 0) {
        LineUp(coinPrefab, a, c, coinLines, tuning::OBJECTS_PER_LINE, 0.0f, 1.0f, false);
    } else if (vaseLines > 0) {
        LineUp(vasePrefab, a, c, vaseLines, tuning::OBJECTS_PER_LINE, 0.0f, 1.0f, true);
    }
}

// Sets one centred line, or two lines at equal offsets to the left and right, between a and c.
void BonusLevelScript::LineUp(const std::string& prefab, const glm::vec3 a, const glm::vec3 c,
                              const int lines, const int count, const float tFrom, const float tTo,
                              const bool dropLastOfSecondLine) {
    for (int line = 0; line < lines; ++line) {
        const float side =
            lines == 1 ? 0.0f : (line == 0 ? -1.0f : 1.0f) * tuning::LINE_SIDE_OFFSET;
        glm::vec3 from = a + glm::vec3(side, 0.0f, 0.0f);
        glm::vec3 to = c + glm::vec3(side, 0.0f, 0.0f);
        glm::vec3 middle = MF::Median(from, to);
        if (line == 1) {
            // Staggered against the first line.
            const glm::vec3 step = (MF::QuadraticLerp(from, middle, to, tuning::STAGGER_T) -
                                    MF::QuadraticLerp(from, middle, to, 0.0f)) *
                                   0.5f;
            from += step;
            middle += step;
            to += step;
        }
        std::vector<engine::GameObject*> made =
            InstantiateObjects(prefab, from, middle, to, count, tFrom, tTo);
        // The shift carries the second line's end past c, so its last object can be removed. Its
        // entry leaves the vases list first, while the object still exists to be compared.
        if (line == 1 && dropLastOfSecondLine && !made.empty() && made.back() != nullptr) {
            engine::GameObject* const last = made.back();
            std::erase_if(vases, [last](const engine::Ref<VaseScript>& vase) {
                return vase && &vase->gameObject() == last;
            });
            engine::Destroy(last);
        }
    }
}

engine::Transform* BonusLevelScript::CreateRail(const glm::vec3 position, const float length) {
    // Written as a negated test so that NaN is refused too; length is a divisor below.
    if (bridgePrefab.empty() || !(length > 0.0f)) {
        return nullptr;
    }
    engine::GameObject* const rail = engine::Instantiate(bridgePrefab, position, NO_ROTATION);
    if (rail == nullptr) {
        return nullptr;
    }
    engine::Transform& root = rail->transform();
    glm::vec3 scale = root.localScale();
    scale.z = length;
    root.SetLocalScale(scale);
    for (const int end : {tuning::RAIL_START_PIECE, tuning::RAIL_END_PIECE}) {
        if (end < root.childCount()) {
            engine::Transform& piece = *root.GetChild(end);
            glm::vec3 pieceScale = piece.localScale();
            // Cancels the stretch inherited from the root: with a length of 20 and an end length
            // of 2, the local scale is 0.1 and the piece still measures 2.
            pieceScale.z = tuning::RAIL_END_LENGTH / length;
            piece.SetLocalScale(pieceScale);
        }
    }
    return &root;
}

std::vector<engine::GameObject*>
BonusLevelScript::InstantiateObjects(const std::string& prefab, const glm::vec3 a,
                                     const glm::vec3 b, const glm::vec3 c, const int count,
                                     const float tFrom, const float tTo) {
    std::vector<engine::GameObject*> made;
    if (prefab.empty() || count < 1) {
        return made;
    }
    for (int i = 0; i < count; ++i) {
        // Both ends are included: five objects from 0 to 1 sit at 0, 0.25, 0.5, 0.75 and 1. A
        // single object goes at tFrom, which also avoids dividing by zero.
        const float share =
            count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float t = MF::Lerp(tFrom, tTo, share);
        engine::GameObject* const object =
            engine::Instantiate(prefab, MF::QuadraticLerp(a, b, c, t), NO_ROTATION);
        // Failed copies keep their place as null, so LineUp's made.back() is always the last
        // position and not an earlier object.
        made.push_back(object);
        if (object == nullptr) {
            continue;
        }
        if (auto* vase = object->GetComponent<VaseScript>()) {
            vases.emplace_back(vase);
        }
    }
    return made;
}

// Does nothing when the level or its obstacle script is absent, so the course is built without
// barriers.
void BonusLevelScript::PlaceBarrier(const float zPos) {
    LevelScript* const level = LevelScript::Instance;
    if (level != nullptr && level->newObstaclesScript) {
        level->newObstaclesScript->PlaceLargeBarrier(zPos, -1, -1);
    }
}

} // namespace game
