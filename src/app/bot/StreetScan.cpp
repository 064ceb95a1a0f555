/*
 * Keeps a picture of the street as two lists, hazards to avoid and weighted targets to reach.
 * Searching the world is spread out: tagged objects, pedestrians and pickups are looked up every
 * so many frames and held as references, with bullets looked up on a schedule of their own. Each
 * update then rebuilds both lists from those references, skipping whatever has gone or become
 * inactive since. Tagged entries also carry their last position from one update to the next, which
 * is how a saw's sliding speed is measured. The cause of a death is later guessed from a hazard
 * list.
 */
#include "app/bot/StreetScan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gang/GangAllyScript.h"
#include "game/street/CutterScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace app::bot {

namespace {

struct TagOfKind {
    const char* tag;
    HazardKind kind;
};

constexpr std::array<TagOfKind, 3> HAZARD_TAGS{{
    {"cutter", HazardKind::Saw},
    {"glove", HazardKind::Glove},
    {"bullet", HazardKind::Bullet},
}};

// Farther than this from every hazard, a death is not put down to any of them.
constexpr float CAUSE_RADIUS = 6.0f;
// Added to a saw's own half width: the runner's body and a little room.
constexpr float SAW_BODY_MARGIN = 0.75f;
// Boosters and ramps are worth a detour of a few pedestrians.
constexpr std::array<const char*, 2> PICKUP_TAGS{"booster", "ramp"};
constexpr float PICKUP_WEIGHT = 3.0f;
// A ramp lifts the runner over the wall or the police line behind it: worth far more.
constexpr float RAMP_WEIGHT = 12.0f;
constexpr float PICKUP_REACH = 0.7f;
// A waiting ally joins the gang at a touch; a rail carries the runner over the barriers and
// past its vases and coins.
constexpr float ALLY_WEIGHT = 5.0f;
constexpr float RAIL_WEIGHT = 10.0f;
constexpr float RAIL_REACH = 0.6f;
// Where the runner should be lined up with a rail: halfway up its slope.
constexpr float RAIL_APPROACH = 3.0f;

// The sliding saw under `blade`, or null for a fixed or stopped one.
const game::CutterScript* SlidingSaw(const engine::GameObject& blade) {
    // The script sits on the blade's parent, while the tag and the collider are looked up on the
    // blade itself.
    const engine::Transform* parent = blade.transform().parent();
    const auto* saw =
        parent != nullptr ? parent->gameObject().GetComponent<game::CutterScript>() : nullptr;
    return saw != nullptr && saw->moving && saw->active ? saw : nullptr;
}

const char* NameOf(const HazardKind kind) {
    switch (kind) {
    case HazardKind::Saw:
        return "saw";
    case HazardKind::Glove:
        return "glove";
    case HazardKind::Bullet:
        return "bullet";
    case HazardKind::Chaser:
        return "chaser";
    case HazardKind::Cop:
        return "cop";
    }
    return "unknown";
}

// Hazards made from pedestrians are placed at the hips when those exist; harmless pedestrians are
// targeted at their transform instead.
glm::vec3 BodyOf(const game::PedestrianScript& pedestrian) {
    const engine::Transform* hips = pedestrian.hips.Get();
    return hips != nullptr ? hips->position() : pedestrian.transform().position();
}

} // namespace

// With the frame count back at zero, the next update does a full refresh, so no list stays empty
// until a later interval.
void StreetScan::Clear() {
    tagged_.clear();
    pickups_.clear();
    allies_.clear();
    rails_.clear();
    pedestrians_.clear();
    hazards_.clear();
    targets_.clear();
    frame_ = 0;
}

void StreetScan::RefreshTagged(const engine::World& world, const bool bulletsOnly) {
    // In a bullets-only pass the other kinds move straight to `kept`, untouched. Entries in
    // `previous` survive only if the search below finds their object again, which is how vanished
    // objects drop out. A full pass puts everything in `previous`.
    std::vector<TaggedObject> kept;
    std::vector<TaggedObject> previous;
    for (TaggedObject& entry : tagged_) {
        (bulletsOnly && entry.kind != HazardKind::Bullet ? kept : previous).push_back(entry);
    }
    for (const TagOfKind& entry : HAZARD_TAGS) {
        if (bulletsOnly && entry.kind != HazardKind::Bullet) {
            continue;
        }
        for (engine::GameObject* object : world.FindGameObjectsWithTag(entry.tag)) {
            TaggedObject found{entry.kind, engine::Ref<engine::GameObject>(object)};
            // What was seen of it before stays: a saw's slide is told from its last position.
            for (const TaggedObject& before : previous) {
                if (before.object.Get() == object) {
                    found = before;
                    break;
                }
            }
            kept.push_back(found);
        }
    }
    tagged_ = std::move(kept);
}

void StreetScan::RefreshPedestrians(const engine::World& world) {
    pedestrians_.clear();
    for (game::PedestrianScript* pedestrian : world.FindObjectsOfType<game::PedestrianScript>()) {
        pedestrians_.emplace_back(pedestrian);
    }
}

void StreetScan::RefreshPickups(const engine::World& world) {
    pickups_.clear();
    for (const char* tag : PICKUP_TAGS) {
        for (engine::GameObject* object : world.FindGameObjectsWithTag(tag)) {
            pickups_.emplace_back(object);
        }
    }
    allies_.clear();
    for (engine::GameObject* object : world.FindGameObjectsWithTag("ally")) {
        // An object with the tag but no ally script is left out, as its vacancy could not be read
        // later.
        if (auto* ally = object->GetComponent<game::GangAllyScript>()) {
            allies_.emplace_back(ally);
        }
    }
    rails_.clear();
    for (engine::GameObject* object : world.FindGameObjectsWithTag("rail")) {
        // The top of each rail stands for the whole rail.
        if (object->transform().parent() != nullptr && object->transform().GetSiblingIndex() == 1) {
            rails_.emplace_back(object);
        }
    }
}

void StreetScan::AddGangAndRails() {
    for (const engine::Ref<game::GangAllyScript>& reference : allies_) {
        const game::GangAllyScript* ally = reference.Get();
        // Checked at each update rather than at the refresh, so an ally stops being a target as
        // soon as it is taken or dies.
        if (ally != nullptr && ally->vacant && !ally->dead) {
            targets_.push_back({ally->transform().position(), ALLY_WEIGHT, PICKUP_REACH});
        }
    }
    for (const engine::Ref<engine::GameObject>& reference : rails_) {
        const engine::GameObject* top = reference.Get();
        if (top == nullptr || !top->activeInHierarchy()) {
            continue;
        }
        // The target takes the parent's x, drops to height zero and lies RAIL_APPROACH short of it
        // along z: a parent at (2, 1.5, 40) gives (2, 0, 37).
        const glm::vec3 start = top->transform().parent()->position();
        targets_.push_back(
            {start - glm::vec3(0.0f, start.y, RAIL_APPROACH), RAIL_WEIGHT, RAIL_REACH});
    }
}

// The caller must have checked that the object still exists, since it is dereferenced here at
// once. The entry is taken by reference because its last position is updated for the next call.
void StreetScan::AddHazard(TaggedObject& entry) {
    const engine::GameObject& object = *entry.object;
    const glm::vec3 position = object.transform().position();
    Hazard hazard{entry.kind, position, false, glm::vec3(0.0f)};
    if (entry.kind == HazardKind::Bullet) {
        hazard.heading = object.transform().forward();
    } else if (entry.kind == HazardKind::Saw) {
        const auto* volume = object.GetComponent<engine::Collider>();
        if (volume != nullptr && !volume->enabled()) {
            // A saw with its collider off is no hazard. Forgetting that it was seen stops the
            // first step after it comes back from spanning the whole gap.
            entry.seen = false;
            return;
        }
        if (volume != nullptr) {
            // A blade with an x extent of 0.5 gets a half width of 1.25.
            hazard.halfWidth = volume->bounds().extents.x + SAW_BODY_MARGIN;
        }
        // The step needs an earlier position, so a saw met for the first time is reported without
        // any slide.
        if (const game::CutterScript* saw = SlidingSaw(object); saw != nullptr && entry.seen) {
            const float ends[2] = {saw->transform().TransformPoint(saw->pairPos[0]).x,
                                   saw->transform().TransformPoint(saw->pairPos[1]).x};
            // The two end points are stored in the saw's local space and may come out in either
            // order once in world space, so they are sorted: ends at 2 and -2 give a range from -2
            // to 2.
            hazard.slideMin = std::min(ends[0], ends[1]);
            hazard.slideMax = std::max(ends[0], ends[1]);
            // Signed movement since the previous update: from x 1.0 to 1.2 is a step of 0.2, and a
            // negative step means sliding towards smaller x. This must be read before `last` is
            // overwritten below.
            hazard.slideStep = position.x - entry.last.x;
        }
    }
    entry.last = position;
    entry.seen = true;
    hazards_.push_back(hazard);
}

void StreetScan::Update(const engine::World& world) {
    // Frame zero satisfies this test, so the first update fills everything. When both intervals
    // fall on the same frame the full refresh wins, as it covers bullets too.
    if (frame_ % STREET_REFRESH_FRAMES == 0) {
        RefreshTagged(world, false);
        RefreshPedestrians(world);
        RefreshPickups(world);
    } else if (frame_ % BULLET_REFRESH_FRAMES == 0) {
        RefreshTagged(world, true);
    }
    ++frame_;
    hazards_.clear();
    targets_.clear();
    for (TaggedObject& entry : tagged_) {
        const engine::GameObject* object = entry.object.Get();
        if (object != nullptr && object->activeInHierarchy() && !object->destroyRequested()) {
            AddHazard(entry);
        }
    }
    for (const engine::Ref<engine::GameObject>& reference : pickups_) {
        const engine::GameObject* pickup = reference.Get();
        // A null `volume` stands for both a vanished pickup and one without a collider, so the
        // test below needs no separate check before using `pickup`.
        const auto* volume = pickup != nullptr ? pickup->GetComponent<engine::Collider>() : nullptr;
        if (volume != nullptr && volume->enabled() && pickup->activeInHierarchy()) {
            const float weight = pickup->CompareTag("ramp") ? RAMP_WEIGHT : PICKUP_WEIGHT;
            targets_.push_back({pickup->transform().position(), weight, PICKUP_REACH});
        }
    }
    AddGangAndRails();
    for (const engine::Ref<game::PedestrianScript>& reference : pedestrians_) {
        const game::PedestrianScript* pedestrian = reference.Get();
        if (pedestrian == nullptr || !pedestrian->gameObject().activeInHierarchy() ||
            pedestrian->fell || pedestrian->dead) {
            continue;
        }
        // Tested before chasing, so a cop is reported as a cop whatever else it is doing, and is a
        // hazard even when standing still.
        if (pedestrian->cop) {
            hazards_.push_back({HazardKind::Cop, BodyOf(*pedestrian), pedestrian->jumping, {}});
        } else if (pedestrian->chasing || pedestrian->jumping) {
            // A leap may outlast the chase that started it.
            hazards_.push_back({HazardKind::Chaser, BodyOf(*pedestrian), pedestrian->jumping, {}});
        } else {
            targets_.push_back({pedestrian->transform().position()});
        }
    }
}

// Distance is measured on the ground plane, ignoring height. On a tie the earlier hazard in the
// list wins.
const char* LikelyCauseOfDeath(const std::vector<Hazard>& hazards, const glm::vec3 player) {
    const Hazard* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Hazard& hazard : hazards) {
        // A leaping chaser is the likeliest killer of all when it is anywhere near.
        const float bias = hazard.kind == HazardKind::Chaser && hazard.leaping ? 0.5f : 1.0f;
        // The halved distance is also what the radius check sees: a leaping chaser 8 away counts
        // as 4 and beats a saw at 5, and it can be blamed from up to 12 away instead of 6.
        const float distance = glm::distance(glm::vec2(hazard.position.x, hazard.position.z),
                                             glm::vec2(player.x, player.z)) *
                               bias;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &hazard;
        }
    }
    if (nearest == nullptr || nearestDistance > CAUSE_RADIUS) {
        return "unknown";
    }
    return NameOf(nearest->kind);
}

} // namespace app::bot
