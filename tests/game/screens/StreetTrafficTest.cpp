#include "LiveLevel.h"
#include "game/finish/BonusScript.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedestrianScript.h"

#include <vector>

namespace screens_test {
namespace {

constexpr int WALKING = static_cast<int>(game::PedBehaviourType::Walking);
constexpr int CYCLING = static_cast<int>(game::PedBehaviourType::Cycling);

struct Mover {
    engine::Ref<game::PedestrianScript> ped;
    glm::vec3 start{0.0f};
};

// Once the navigation mesh is built every pedestrian's agent is on; when the run starts the
// walkers and cyclists near the player set off straight along the street, each its own way.
TEST_F(LiveLevel, WalkersAndCyclistsSetOffAlongTheStreetWhenTheRunStarts) {
    // A seed whose first sections hold both kinds within reach of the start.
    OpenFromLoadingScene(0, 17);
    game::PlayerScript& player = *game::PlayerScript::Instance;
    ASSERT_NE(game::BonusScript::Instance, nullptr);
    for (const auto& ped : player.peds) {
        ASSERT_TRUE(ped);
        ASSERT_TRUE(ped->Handler().enabled()) << "a street pedestrian's agent is off";
    }
    for (const auto& ped : game::BonusScript::Instance->peds) {
        ASSERT_TRUE(ped);
        ASSERT_TRUE(ped->Handler().enabled()) << "a finish victim's agent is off";
    }

    std::vector<Mover> walkers;
    std::vector<Mover> cyclists;
    const float playerZ = player.transform().position().z;
    for (const auto& ped : player.peds) {
        const glm::vec3 at = ped->transform().position();
        if (at.z - playerZ >= ped->startMovingDst) {
            continue;
        }
        if (ped->type == WALKING) {
            walkers.push_back({ped, at});
        } else if (ped->type == CYCLING) {
            cyclists.push_back({ped, at});
        }
    }
    ASSERT_FALSE(walkers.empty()) << "no walker within reach of the start";
    ASSERT_FALSE(cyclists.empty()) << "no cyclist within reach of the start";

    world.StepFixed(FRAMES_PER_SECOND);
    for (const Mover& waiting : walkers) {
        EXPECT_NEAR(waiting.ped->transform().position().z, waiting.start.z, 1e-3f)
            << "a walker set off before the run";
    }

    StartRun();
    world.StepFixed(2 * FRAMES_PER_SECOND);
    struct Kind {
        const char* name;
        const std::vector<Mover>& movers;
    };
    for (const Kind& kind : {Kind{"walker", walkers}, Kind{"cyclist", cyclists}}) {
        for (const Mover& mover : kind.movers) {
            if (!mover.ped || mover.ped->once) {
                continue; // slapped on the way
            }
            const float moved = mover.ped->transform().position().z - mover.start.z;
            const float expected = mover.ped->goingForward ? 1.0f : -1.0f;
            EXPECT_GT(moved * expected, 1.0f)
                << "a " << kind.name << " at z " << mover.start.z << " moved " << moved;
        }
    }
}

} // namespace
} // namespace screens_test
