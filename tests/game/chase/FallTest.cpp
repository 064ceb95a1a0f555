/*
 * Follows a slapped pedestrian from the fall to what comes after: the reward and its rising text,
 * the slide, then either a chase or removal. Each test calls Fall or OnTriggerEnter directly, so
 * no running player or physics contact is needed, and then steps time past the slide. The timings
 * depend on one another: the slide is still going at 1 s and over by 1.6 s, and the bonus test
 * counts its removal from that end.
 */
#include "ChaseScene.h"

#include <algorithm>

namespace {

using chase_test::ChaseScene;
using game::PedestrianScript;

using Fall = ChaseScene;

TEST_F(Fall, PaysItsRewardOnceAndShowsIt) {
    PedestrianScript* pedestrian = Walker({1, 0, 5});
    const int reward = pedestrian->reward;
    // With a reward of zero the earnings check would pass without any payment.
    ASSERT_GT(reward, 0);
    const int before = gcm->earned;

    pedestrian->Fall();
    // The repeat in the same frame and the one two frames later check that the fall is refused
    // both at once and once it is under way.
    pedestrian->Fall();
    Frames(2);
    pedestrian->Fall();

    EXPECT_EQ(gcm->earned, before + reward);
    EXPECT_EQ(level->totalSlapCount, 1);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"+" + std::to_string(reward)});
}

// The side is taken from x relative to the player. It bends the slide only for a pedestrian
// walking towards the player; one walking away goes straight along +z, though its sign is still
// recorded.
TEST_F(Fall, ReactionAndSlideFollowTheWayItWalkedAndTheSideItFell) {
    const struct {
        const char* what;
        float x;
        float forward;
        float expectedSign;
    } cases[] = {
        {"towards the player, on its right", 1.5f, -1, 1},
        {"towards the player, on its left", -1.5f, -1, -1},
        {"level with the player counts as right", 0.0f, -1, 1},
        {"away from the player, on its left", -1.5f, 1, -1},
    };
    for (const auto& [what, x, forward, expectedSign] : cases) {
        SCOPED_TRACE(what);
        PedestrianScript* pedestrian = Walker({x, 0, 5}, forward);
        const glm::vec3 start = pedestrian->transform().position();
        pedestrian->Fall();
        EXPECT_FLOAT_EQ(pedestrian->fellSignX, expectedSign);
        if (forward > 0.0f) {
            EXPECT_TRUE(pedestrian->reactIndex == 0 || pedestrian->reactIndex == 1);
            EXPECT_NEAR(glm::distance(pedestrian->reactDir, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
        } else {
            // The index picks from the array below, so the test must stop here if it is out of
            // range.
            ASSERT_GE(pedestrian->reactIndex, 2);
            ASSERT_LE(pedestrian->reactIndex, 4);
            // For example, index 3 on the left gives share 0.25 and sign -1, so the direction is
            // (-0.25, 0, 1) normalized, about (-0.243, 0, 0.970).
            const float share = std::array{0.12f, 0.25f, 0.15f}[pedestrian->reactIndex - 2];
            const glm::vec3 expected = glm::normalize(glm::vec3(share * expectedSign, 0, 1));
            EXPECT_NEAR(glm::distance(pedestrian->reactDir, expected), 0.0f, 1e-5f);
        }
        Seconds(1.0f);
        const glm::vec3 slid = pedestrian->transform().position() - start;
        // Also guards the next line, since normalizing a zero slide would give no usable
        // direction.
        ASSERT_GT(glm::length(slid), 0.5f) << "the slide pushes it on";
        // Both vectors have length one, so a dot product of 1 means the same direction.
        EXPECT_NEAR(glm::dot(glm::normalize(slid), pedestrian->reactDir), 1.0f, 1e-3f);
    }
}

TEST_F(Fall, AFallenPedestrianStandsUpAndChases) {
    PedestrianScript* pedestrian = Walker({1, 0, 5});
    pedestrian->Fall();
    Seconds(1.0f);
    EXPECT_TRUE(pedestrian->fell);
    EXPECT_FALSE(pedestrian->chasing) << "still sliding";
    // The agent stays off while the slide moves the body and comes back on with the chase.
    EXPECT_FALSE(Agent(*pedestrian).enabled());

    Seconds(0.6f);
    EXPECT_TRUE(pedestrian->chasing);
    EXPECT_TRUE(Agent(*pedestrian).enabled());
    EXPECT_NE(std::find(level->currentChasing.begin(), level->currentChasing.end(),
                        engine::Ref<PedestrianScript>(pedestrian)),
              level->currentChasing.end());
}

TEST_F(Fall, InABonusPhaseItStaysDownAndIsRemoved) {
    const struct {
        const char* what;
        bool bonusPed;
        bool bonusMode;
        bool crowdedGangRun;
    } cases[] = {
        {"a bonus pedestrian", true, false, false},
        {"a bonus level", false, true, false},
        {"a gang run with 26 chasers", false, false, true},
    };
    for (const auto& [what, bonusPed, bonusMode, crowdedGangRun] : cases) {
        SCOPED_TRACE(what);
        // Both flags are written in each case, so one case's mode does not leak into the next.
        gcm->bonusMode = bonusMode;
        gcm->gangMode = crowdedGangRun;
        level->currentChasing.clear();
        std::vector<PedestrianScript*> crowd;
        if (crowdedGangRun) {
            for (int i = 0; i < 26; ++i) {
                // The crowd stands at z = 80 to 105, well away from the pedestrian that falls at z
                // = 5.
                crowd.push_back(Walker({-3, 0, 80.0f + i}));
                // They are put in the list without starting a chase, as the test needs just the
                // list's size.
                level->currentChasing.emplace_back(crowd.back());
            }
        }
        PedestrianScript* pedestrian = Walker({1, 0, 5});
        pedestrian->bonusPed = bonusPed;
        // The reference turns empty once the object is destroyed, while the raw pointer would
        // dangle. That is why the last check reads the reference alone.
        const engine::Ref<PedestrianScript> watched = pedestrian;
        pedestrian->Fall();
        Seconds(1.7f);
        ASSERT_TRUE(watched);
        EXPECT_FALSE(pedestrian->chasing);
        // This makes 3.8 s in all: a slide over by 1.6 s plus 2 s of lying there ends before that.
        Seconds(2.1f);
        EXPECT_FALSE(watched) << "removed 2 s after its slide";
        for (PedestrianScript* other : crowd) {
            world.Destroy(&other->gameObject());
        }
        Frames(1);
    }
}

TEST_F(Fall, ASawKillsAndPaysButAGloveOrPlainContactOnlyWhenTagged) {
    const struct {
        const char* tag;
        bool dies;
    } cases[] = {{"cutter", true}, {"glove", true}, {"Untagged", false}};
    for (const auto& [tag, dies] : cases) {
        SCOPED_TRACE(tag);
        PedestrianScript* pedestrian = Walker({1, 0, 30});
        // The hazard's place does not matter, because the contact is reported by hand; its tag
        // decides the outcome.
        engine::GameObject* hazard = world.CreateGameObject("Hazard");
        hazard->tag = tag;
        auto* collider = hazard->AddComponent<engine::BoxCollider>(glm::vec3(0), glm::vec3(1));
        const int before = gcm->earned;
        pedestrian->OnTriggerEnter(*collider);
        EXPECT_EQ(pedestrian->dead, dies);
        EXPECT_EQ(gcm->earned, before + (dies ? pedestrian->reward : 0));
        pedestrian->OnTriggerEnter(*collider);
        EXPECT_EQ(gcm->earned, before + (dies ? pedestrian->reward : 0)) << "dead: no second pay";
    }
}

} // namespace
