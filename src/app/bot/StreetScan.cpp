#include "app/bot/StreetScan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/street/PedestrianScript.h"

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

glm::vec3 BodyOf(const game::PedestrianScript& pedestrian) {
    const engine::Transform* hips = pedestrian.hips.Get();
    return hips != nullptr ? hips->position() : pedestrian.transform().position();
}

} // namespace

void StreetScan::Clear() {
    tagged_.clear();
    pedestrians_.clear();
    hazards_.clear();
    targets_.clear();
    frame_ = 0;
}

void StreetScan::RefreshTagged(const engine::World& world, const bool bulletsOnly) {
    std::erase_if(tagged_, [bulletsOnly](const TaggedObject& entry) {
        return !bulletsOnly || entry.kind == HazardKind::Bullet;
    });
    for (const TagOfKind& entry : HAZARD_TAGS) {
        if (bulletsOnly && entry.kind != HazardKind::Bullet) {
            continue;
        }
        for (engine::GameObject* object : world.FindGameObjectsWithTag(entry.tag)) {
            tagged_.push_back({entry.kind, engine::Ref<engine::GameObject>(object)});
        }
    }
}

void StreetScan::RefreshPedestrians(const engine::World& world) {
    pedestrians_.clear();
    for (game::PedestrianScript* pedestrian : world.FindObjectsOfType<game::PedestrianScript>()) {
        pedestrians_.emplace_back(pedestrian);
    }
}

void StreetScan::Update(const engine::World& world) {
    if (frame_ % STREET_REFRESH_FRAMES == 0) {
        RefreshTagged(world, false);
        RefreshPedestrians(world);
    } else if (frame_ % BULLET_REFRESH_FRAMES == 0) {
        RefreshTagged(world, true);
    }
    ++frame_;
    hazards_.clear();
    targets_.clear();
    for (const TaggedObject& entry : tagged_) {
        const engine::GameObject* object = entry.object.Get();
        if (object != nullptr && object->activeInHierarchy() && !object->destroyRequested()) {
            const glm::vec3 heading =
                entry.kind == HazardKind::Bullet ? object->transform().forward() : glm::vec3(0.0f);
            hazards_.push_back({entry.kind, object->transform().position(), false, heading});
        }
    }
    for (const engine::Ref<game::PedestrianScript>& reference : pedestrians_) {
        const game::PedestrianScript* pedestrian = reference.Get();
        if (pedestrian == nullptr || !pedestrian->gameObject().activeInHierarchy() ||
            pedestrian->fell || pedestrian->dead) {
            continue;
        }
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

const char* LikelyCauseOfDeath(const std::vector<Hazard>& hazards, const glm::vec3 player) {
    const Hazard* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Hazard& hazard : hazards) {
        // A leaping chaser is the likeliest killer of all when it is anywhere near.
        const float bias = hazard.kind == HazardKind::Chaser && hazard.leaping ? 0.5f : 1.0f;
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
