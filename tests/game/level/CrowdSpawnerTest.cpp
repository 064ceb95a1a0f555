/*
 * Checks how pedestrians are laid out along a level. The first half sets flags, difficulty, level
 * and gang mode and compares the resulting CrowdPlan with a table. The second half lets the level
 * run its first frame, empties the pack list and then calls the builders directly from a chosen z.
 * Each builder appends to the level's pedPack, and the section builders also advance its z, so the
 * tests read both afterwards.
 */
#include "game/level/CrowdSpawner.h"

#include "LevelFixture.h"
#include "game/level/CrowdPlan.h"
#include "game/street/PedBehaviourType.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using game::CrowdPlan;

// The first four fields are the conditions put in place; the last three are the plan expected from
// them.
struct PlanCase {
    bool adaptive;
    int difficulty;
    int level;
    bool gang;
    int slots;
    float spacing;
    size_t codes;
};

// GoogleTest finds this overload through the type's namespace and uses it to describe a failing
// row, where it would otherwise print raw bytes.
void PrintTo(const PlanCase& row, std::ostream* out) {
    *out << (row.adaptive ? "adaptive " : "") << "difficulty " << row.difficulty << " level "
         << row.level << (row.gang ? " gang" : "");
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CrowdPlans : public level_test::LevelFixture,
                   public ::testing::WithParamInterface<PlanCase> {};

TEST_P(CrowdPlans, FollowTheStageAndTheDifficulty) {
    const PlanCase& row = GetParam();
    // ForLevel takes no arguments and reads these settings itself, so all four must be in place
    // before the call.
    flags().AdaptiveDifficulty = row.adaptive;
    game::GCM::SetCurrentDifficultyLevel(row.difficulty);
    game::GCM::SetCl(row.level);
    gcm->gangMode = row.gang;
    const CrowdPlan plan = CrowdPlan::ForLevel();
    EXPECT_EQ(plan.slots, row.slots);
    EXPECT_FLOAT_EQ(plan.spacing, row.spacing);
    EXPECT_EQ(plan.codes.size(), row.codes);
}

// Without the adaptive flag the level index decides, and adaptive difficulty 3 at level 20 still
// gives the same row. From difficulty 4 the plan has its own numbers even at level 0. Gang mode
// adds one slot: 8 becomes 9 at level 8, and 11 becomes 12 at difficulty 6.
INSTANTIATE_TEST_SUITE_P(Table, CrowdPlans,
                         ::testing::Values(PlanCase{false, 0, 0, false, 7, 12.0f, 9},
                                           PlanCase{false, 0, 4, false, 7, 11.5f, 9},
                                           PlanCase{false, 0, 8, false, 8, 11.0f, 9},
                                           PlanCase{false, 0, 8, true, 9, 11.0f, 9},
                                           PlanCase{false, 0, 20, false, 8, 10.5f, 9},
                                           PlanCase{true, 3, 20, false, 8, 10.5f, 9},
                                           PlanCase{true, 4, 0, false, 9, 9.5f, 11},
                                           PlanCase{true, 5, 0, false, 10, 8.0f, 11},
                                           PlanCase{true, 6, 0, false, 11, 8.0f, 11},
                                           PlanCase{true, 6, 0, true, 12, 8.0f, 12}));

class CrowdSections : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        world.StepFixed(); // the level's first frame spawns the player and builds level 0
        // The list is emptied so that each test counts only what its own calls add.
        level->pedPack.clear();
    }
};

TEST_F(CrowdSections, AdaptiveDifficultyFourFillsNineSlotsNineAndAHalfApart) {
    flags().AdaptiveDifficulty = true;
    game::GCM::SetCurrentDifficultyLevel(4);
    level->z = 100.0f;
    level->MakePedestrians(false);
    // Nine slots of 9.5 come to 85.5, so z must reach at least 185.5. The small tolerance allows
    // for float rounding.
    ASSERT_FALSE(level->pedPack.empty());
    // Every slot ends with one spacing; packs add their own length on top.
    EXPECT_GE(level->z, 100.0f + 9 * 9.5f - 1e-3f);
    for (const auto& ped : level->pedPack) {
        // The limit shared by the whole section lies one spacing before its end, which leaves the
        // last gap free.
        EXPECT_FLOAT_EQ(ped->maxZ, level->z - 9.5f);
        const float z = ped->transform().position().z;
        // Walkers start back by the way they cover while the player closes in.
        if (ped->type != static_cast<int>(game::PedBehaviourType::Walking)) {
            EXPECT_GE(z, 100.0f - 1e-3f);
        }
        EXPECT_LE(z, ped->maxZ + 1e-3f);
    }
}

TEST_F(CrowdSections, AFileOfFourAdvancesFourSteps) {
    // The step is drawn anew for each file, so several rounds try more than one value between 3
    // and 5.
    for (int round = 0; round < 5; ++round) {
        level->pedPack.clear();
        level->z = 50.0f;
        level->crowd().MakePackOfPeds();
        ASSERT_EQ(level->pedPack.size(), 4u);
        // The first gap gives the step that the others must follow. With a step of 3.5 the members
        // stand 3.5, 7 and 10.5 beyond the first, and z ends at 64.
        const float step = level->pedPack[1]->transform().position().z -
                           level->pedPack[0]->transform().position().z;
        EXPECT_GE(step, 3.0f);
        EXPECT_LE(step, 5.0f);
        // Walkers step back by the way they cover while waiting, all four alike, so only the
        // gaps are fixed.
        const float first = level->pedPack[0]->transform().position().z;
        for (int i = 1; i < 4; ++i) {
            EXPECT_NEAR(level->pedPack[static_cast<size_t>(i)]->transform().position().z - first,
                        step * static_cast<float>(i), 1e-3f);
        }
        EXPECT_NEAR(level->z, 50.0f + 4.0f * step, 1e-3f);
    }
}

TEST_F(CrowdSections, NewPackVariantsOpenUpWithTheLevelIndex) {
    // Collects the different variants that turn up in 200 draws. A variant that is open has many
    // chances to appear, and one that is closed must not appear even once.
    const auto variantsAt = [&](int levelIndex, bool crowdBuilt) {
        game::GCM::SetCl(levelIndex);
        level->instCrowd = crowdBuilt;
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            seen.insert(level->crowd().DrawNewPackVariant());
        }
        return seen;
    };
    EXPECT_EQ(variantsAt(9, false), (std::set<int>{0}));
    EXPECT_EQ(variantsAt(12, false), (std::set<int>{0, 1}));
    EXPECT_EQ(variantsAt(20, false), (std::set<int>{0, 1, 2}));
    // The level is the same as in the line above, so it is the built crowd alone that removes
    // variant 2.
    EXPECT_EQ(variantsAt(20, true), (std::set<int>{0, 1}));
}

TEST_F(CrowdSections, TheCrowdOfTwentyIsBuiltAtMostOncePerLevel) {
    flags().EnemyLevelVariety = true;
    game::GCM::SetCl(20);
    int crowds = 0;
    for (int round = 0; round < 60; ++round) {
        level->pedPack.clear();
        const bool before = level->instCrowd;
        level->crowd().MakeNewPackOfPeds();
        // Counts the change of the flag from false to true. The flag is not reset between rounds,
        // so a second crowd would need the builder to clear it.
        if (!before && level->instCrowd) {
            ++crowds;
            EXPECT_EQ(level->pedPack.size(), 20u);
        }
    }
    // Exactly one means that the crowd also has to come up at some point within the 60 rounds.
    EXPECT_EQ(crowds, 1);
}

TEST_F(CrowdSections, ASpreeCorridorHasFourOrFiveFacingCouples) {
    level->z = 30.0f;
    level->crowd().MakeDoubleSpree();
    const size_t count = level->pedPack.size();
    EXPECT_TRUE(count == 8 || count == 10) << count;
    // Four couples at 3.34 each take 13.36, so z must pass 43.36 even in the shorter corridor.
    EXPECT_GT(level->z, 30.0f + 3.34f * 4 - 1e-3f);
    // The two members of a couple are neighbours in the list, which is why the index moves by two.
    for (size_t i = 0; i + 1 < count; i += 2) {
        const glm::vec3 a = level->pedPack[i]->transform().position();
        const glm::vec3 b = level->pedPack[i + 1]->transform().position();
        EXPECT_NEAR(glm::distance(a, b), 1.8f, 1e-3f);
        // A positive dot product means that the first of the couple looks towards the second.
        EXPECT_GT(glm::dot(level->pedPack[i]->transform().forward(), b - a), 0.0f);
    }
}

} // namespace
