#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {
class GangAllyScript;
class PedestrianScript;
} // namespace game

namespace app::bot {

enum class HazardKind { Saw, Glove, Bullet, Chaser, Cop };

struct Hazard {
    HazardKind kind = HazardKind::Saw;
    glm::vec3 position{0.0f};
    // A chaser in its leap: it kills when it passes the player close to its x.
    bool leaping = false;
    // Where a bullet flies; zero for the rest.
    glm::vec3 heading{0.0f};
    // Half the deadly width across the street; 0 leaves it to the kind.
    float halfWidth = 0.0f;
    // A sliding saw: its sideways step per frame and the ends of its slide.
    float slideStep = 0.0f;
    float slideMin = 0.0f;
    float slideMax = 0.0f;
};

struct Target {
    glm::vec3 position{0.0f};
    // How much reaching it is worth, and how close across the street counts as reaching it; 0
    // counts a slap's reach.
    float weight = 1.0f;
    float reach = 0.0f;
};

// What the bot sees of the street: the hazards and the pedestrians still standing. The objects
// are looked up every few frames (a full search is dear); their positions are read every frame.
class StreetScan {
public:
    // Bullets come and go fast; saws, gloves and pedestrians are looked up less often.
    static constexpr int BULLET_REFRESH_FRAMES = 3;
    static constexpr int STREET_REFRESH_FRAMES = 15;

    // Reads the street of `world` as it is now.
    void Update(const engine::World& world);
    // Forgets every object, for a new level.
    void Clear();

    const std::vector<Hazard>& hazards() const { return hazards_; }
    const std::vector<Target>& targets() const { return targets_; }

private:
    void RefreshTagged(const engine::World& world, bool bulletsOnly);
    void RefreshPedestrians(const engine::World& world);
    void RefreshPickups(const engine::World& world);
    // Waiting allies and the near end of every rail, as targets.
    void AddGangAndRails();

    struct TaggedObject {
        HazardKind kind;
        engine::Ref<engine::GameObject> object;
        // Where it was on the frame before, to tell a saw's slide.
        glm::vec3 last{0.0f};
        bool seen = false;
    };

    std::vector<TaggedObject> tagged_;
    std::vector<engine::Ref<engine::GameObject>> pickups_;
    std::vector<engine::Ref<game::GangAllyScript>> allies_;
    std::vector<engine::Ref<engine::GameObject>> rails_;

    void AddHazard(TaggedObject& entry);
    std::vector<engine::Ref<game::PedestrianScript>> pedestrians_;
    std::vector<Hazard> hazards_;
    std::vector<Target> targets_;
    int frame_ = 0;
};

// The name of what most likely just killed a player standing at `player`: the nearest hazard
// ("saw", "glove", "bullet", "chaser", "cop"), or "unknown" with none near.
const char* LikelyCauseOfDeath(const std::vector<Hazard>& hazards, glm::vec3 player);

} // namespace app::bot
