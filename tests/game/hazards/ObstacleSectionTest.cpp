/*
 * Checks the rules by which obstacle sections are planned and laid out. The level's z is the
 * shared cursor: a test sets it, a placing call puts hazards from there and moves it on, and the
 * test compares the new z and the positions of the spawned objects with the expected spacing.
 * Objects are found by template name, or by script type, across the whole world. Since earlier
 * rounds leave their objects standing, tests start each round further along, filter by z, or mark
 * what they have already checked.
 */
#include "content/player/BoxTemplate.h"
#include "content/street/HazardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GeneralScript.h"
#include "game/level/LevelFixture.h"
#include "game/level/NewObstaclesGenerationScript.h"
#include "game/level/ObstacleSpawner.h"
#include "game/level/ObstacleTuning.h"
#include "game/player/HideBox.h"
#include "game/street/CopScript.h"
#include "game/street/CutterScript.h"
#include "game/street/SpringGloveScript.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace hazards_test {
namespace {

using namespace content::street;

// The level fixture with the real hazard templates, its first frame run; sections are then
// made by hand at z = 100.
class ObstacleSections : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        RegisterHazardTemplates();
        content::player::RegisterBoxTemplate();
        level->cutterPrefab = SAW_TEMPLATE;
        level->springGlovePrefab = SPRING_GLOVE_TEMPLATE;
        level->rampPrefab = RAMP_TEMPLATE;
        level->boosterPrefab = BOOSTER_TEMPLATE;
        level->hiddenBoxPrefab = content::player::BOX_TEMPLATE;
        // The placer gets its templates before Awake is called by hand, and is then handed to the
        // level, which builds its barriers through it.
        placer = level->gameObject().AddComponent<game::NewObstaclesGenerationScript>();
        placer->boxesPrefab = BOXES_TEMPLATE;
        placer->fencePrefab0 = FENCE_TEMPLATE_0;
        placer->fencePrefab1 = FENCE_TEMPLATE_1;
        placer->Awake();
        level->newObstaclesScript = placer;
    }

    void TearDown() override {
        // The difficulty is static and would otherwise carry over into the next test.
        game::GCM::SetCurrentDifficultyLevel(0);
        LevelFixture::TearDown();
    }

    // Goes depth first and adds the object before its children, so nested objects are found as
    // well as roots.
    static void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& into) {
        into.push_back(&object);
        for (engine::Transform* child : object.transform().children()) {
            Collect(child->gameObject(), into);
        }
    }

    std::vector<engine::GameObject*> AllObjects() const {
        std::vector<engine::GameObject*> all;
        for (engine::GameObject* root : world.RootObjects()) {
            Collect(*root, all);
        }
        return all;
    }

    // The z of every object made from `templateName` at or beyond `fromZ`.
    std::vector<float> ZsOf(const char* templateName, const float fromZ = 100.0f) const {
        std::vector<float> zs;
        for (const engine::GameObject* object : AllObjects()) {
            // An object can still be in the world after its destruction was requested, so those
            // are skipped. The small tolerance keeps an object standing exactly at `fromZ`.
            if (object->templateName() == templateName && !object->destroyRequested() &&
                object->transform().position().z >= fromZ - 1e-3f) {
                zs.push_back(object->transform().position().z);
            }
        }
        std::ranges::sort(zs);
        return zs;
    }

    // On return level->z is the end of the section, which the tests read as its length.
    void Section(const float z = 100.0f) {
        level->z = z;
        level->MakeObstacles();
    }

    game::NewObstaclesGenerationScript* placer = nullptr;
};

struct PlanCase {
    const char* name;
    bool adaptive;
    int difficulty;
    bool gang;
    int minSlots;
    int maxSlots;
    float spacing;
};

// GoogleTest finds this by its name and argument types and prints the row's name instead of its
// raw bytes.
void PrintTo(const PlanCase& row, std::ostream* out) {
    *out << row.name;
}

class SectionPlans : public ObstacleSections, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(SectionPlans, DrawEverySlotCountOfTheirRangeAtTheirSpacing) {
    const PlanCase& row = GetParam();
    flags().AdaptiveDifficulty = row.adaptive;
    game::GCM::SetCurrentDifficultyLevel(row.difficulty);
    gcm->gangMode = row.gang;
    std::set<int> counts;
    // Only planning runs here and nothing is spawned, so 300 draws are cheap and enough to meet
    // each slot count.
    for (int draw = 0; draw < 300; ++draw) {
        const game::ObstacleSectionPlan plan = level->obstacles().PlanSection();
        const int slots = static_cast<int>(plan.slots.size());
        counts.insert(slots);
        EXPECT_FLOAT_EQ(plan.spacing, row.spacing);
        EXPECT_GE(plan.boosterSlot, 0);
        EXPECT_LT(plan.boosterSlot, slots);
        const auto saws = std::ranges::count(plan.slots, game::SLOT_SAW);
        const auto gloves = std::ranges::count(plan.slots, game::SLOT_GLOVE);
        // Saws and gloves together must account for every slot, which rules out any other kind,
        // and at most one slot is a glove.
        EXPECT_EQ(saws + gloves, slots) << "no ramp without the ramp flag";
        EXPECT_LE(gloves, 1);
    }
    std::set<int> expected;
    for (int slots = row.minSlots; slots <= row.maxSlots; ++slots) {
        expected.insert(slots);
    }
    // Comparing whole sets catches both a count outside the range and one inside it that is never
    // drawn.
    EXPECT_EQ(counts, expected);
}

// Higher adaptive difficulty packs more slots closer together, from 2 to 4 slots 18 apart up to 4
// to 6 slots 13 apart. A gang level has a single slot, but at adaptive difficulty 6 it follows the
// difficulty's plan instead.
INSTANTIATE_TEST_SUITE_P(
    Levels, SectionPlans,
    ::testing::Values(PlanCase{"level index 0", false, 0, false, 2, 4, 20.0f},
                      PlanCase{"gang level", false, 0, true, 1, 1, 20.0f},
                      PlanCase{"adaptive difficulty 2", true, 2, false, 2, 4, 18.0f},
                      PlanCase{"adaptive difficulty 3", true, 3, false, 2, 4, 16.0f},
                      PlanCase{"adaptive difficulty 4", true, 4, false, 3, 5, 15.0f},
                      PlanCase{"adaptive difficulty 5", true, 5, false, 3, 5, 14.0f},
                      PlanCase{"adaptive difficulty 6", true, 6, false, 4, 6, 13.0f},
                      PlanCase{"gang at adaptive difficulty 6", true, 6, true, 4, 6, 13.0f}));

// Saws and gloves stand one spacing apart (a pair of saws 2 deep), the section closes 4 short of
// its last spacing and one booster waits 7 before the end of its slot.
TEST_F(ObstacleSections, LevelZeroPlacesItsSlotsTwentyApartWithOneBooster) {
    for (int round = 0; round < 12; ++round) {
        // Starts are 200 apart, while the longest section, four slots, is 76 long, so rounds
        // cannot overlap.
        const float start = 100.0f + 200.0f * static_cast<float>(round);
        Section(start);
        const float end = level->z;
        // Undoes the closing 4 to recover the slot count: a section from 100 to 156 gives 60 / 20
        // = 3 slots.
        const int slots = static_cast<int>(std::lround((end + 4.0f - start) / 20.0f));
        EXPECT_FLOAT_EQ(end, start + 20.0f * static_cast<float>(slots) - 4.0f);
        std::set<int> filled;
        for (const char* hazard : {SAW_TEMPLATE, SPRING_GLOVE_TEMPLATE}) {
            for (const float z : ZsOf(hazard, start)) {
                if (z > end) {
                    continue;
                }
                const float offset = std::fmod(z - start, 20.0f);
                EXPECT_TRUE(std::abs(offset) < 1e-3f || std::abs(offset - 2.0f) < 1e-3f) << z;
                // Dividing by the spacing gives the slot number. In a section from 100, a pair of
                // saws at 120 and 122 both fall in slot 1, and the set counts them once.
                filled.insert(static_cast<int>((z - start) / 20.0f));
            }
        }
        EXPECT_EQ(static_cast<int>(filled.size()), slots);
        std::vector<float> boosters;
        for (const float z : ZsOf(BOOSTER_TEMPLATE, start)) {
            if (z <= end) {
                boosters.push_back(z);
            }
        }
        ASSERT_EQ(boosters.size(), 1u);
        // A booster stands 13 into its slot, so adding 7 lands on a multiple of 20: from 100, one
        // at 113 gives 20, whose remainder is 0.
        EXPECT_NEAR(std::fmod(boosters[0] - start + 7.0f, 20.0f), 0.0f, 1e-3f);
    }
}

TEST_F(ObstacleSections, ABossSectionHasItsOwnBoosterOnlyBeyondForty) {
    gcm->bossMode = true;
    std::set<bool> seen;
    for (int round = 0; round < 20; ++round) {
        const float start = 100.0f + 200.0f * static_cast<float>(round);
        Section(start);
        // The trailing underscore is needed because long is a keyword.
        const bool long_ = level->z - start > 40.0f;
        seen.insert(long_);
        std::vector<float> boosters;
        for (const float z : ZsOf(BOOSTER_TEMPLATE, start)) {
            if (z < start + 200.0f) {
                boosters.push_back(z);
            }
        }
        ASSERT_EQ(boosters.size(), long_ ? 1u : 0u) << "section of " << level->z - start;
        if (long_) {
            // One and a half spacings put the booster at 30, halfway between the second slot and
            // the third.
            EXPECT_FLOAT_EQ(boosters[0], start + 1.5f * 20.0f);
        }
    }
    // Without both lengths among the rounds, one side of the booster rule would go untested.
    EXPECT_EQ(seen.size(), 2u) << "both short and long sections were drawn";
}

TEST_F(ObstacleSections, AGangLevelsOneSlotIsTheRampWhereTheHalfHasOne) {
    gcm->gangMode = true;
    // The two entries stand for the halves of the level, and bigI selects the one being built: the
    // first has a ramp, the second none.
    level->rmpPlacement = {1, 0};
    level->bigI = 0;
    Section();
    // The ramp slot advances 35 instead of 20, and the section still closes 4 short, so it ends at
    // 131.
    EXPECT_FLOAT_EQ(level->z, 100.0f + 35.0f - 4.0f);
    EXPECT_EQ(ZsOf(RAMP_TEMPLATE), std::vector<float>{100.0f});
    level->bigI = 1;
    Section(300.0f);
    EXPECT_TRUE(ZsOf(RAMP_TEMPLATE, 300.0f).empty());
}

// A ramp, then 20 on a wall of up to three rows 3, 8 and 13 short of there, or a line of eight
// running cops across the street; 15 more close the slot.
TEST_F(ObstacleSections, AJumpRampAdvancesThirtyFiveWithItsWallOrPoliceLineBehind) {
    std::set<size_t> rowCounts;
    bool sawPoliceLine = false;
    for (int round = 0; round < 16; ++round) {
        // Rounds are 100 apart and each uses 35, so the z filters below pick out this round's
        // objects alone.
        const float start = 100.0f + 100.0f * static_cast<float>(round);
        level->z = start;
        level->obstacles().MakeJumpRamp();
        EXPECT_FLOAT_EQ(level->z, start + 35.0f);
        std::set<float> rows;
        for (const char* barrier : {BOXES_TEMPLATE, FENCE_TEMPLATE_0, FENCE_TEMPLATE_1}) {
            for (const float z : ZsOf(barrier, start)) {
                if (z < start + 35.0f) {
                    // Barriers of one row share a z, so the set holds one entry per row however
                    // many stand across the street.
                    rows.insert(z - start);
                }
            }
        }
        std::vector<game::CopScript*> cops;
        for (game::CopScript* cop : world.FindObjectsOfType<game::CopScript>()) {
            const float z = cop->transform().position().z;
            if (z >= start && z < start + 35.0f) {
                cops.push_back(cop);
            }
        }
        // No barrier rows means this round drew the police line, and the other branch demands that
        // no cop stands there.
        if (rows.empty()) {
            ASSERT_EQ(cops.size(), 8u);
            sawPoliceLine = true;
            std::vector<float> xs;
            for (const game::CopScript* cop : cops) {
                EXPECT_FLOAT_EQ(cop->transform().position().z, start + 20.0f);
                EXPECT_TRUE(cop->runningCop);
                EXPECT_LT(cop->transform().forward().z, -0.99f) << "facing down the street";
                xs.push_back(cop->transform().position().x);
            }
            std::ranges::sort(xs);
            EXPECT_FLOAT_EQ(xs.front(), -4.0f);
            EXPECT_FLOAT_EQ(xs.back(), 4.0f);
            // Eight cops from -4 to 4 leave seven equal gaps of 8 / 7, about 1.14.
            EXPECT_NEAR(xs[1] - xs[0], 8.0f / 7.0f, 1e-4f);
        } else {
            EXPECT_TRUE(cops.empty());
            const std::vector<float> all{7.0f, 12.0f, 17.0f};
            // Takes the last n of the offsets, as the wall fills from its far end towards the
            // ramp: one row stands at 17, two at 12 and 17, three at 7, 12 and 17.
            const std::set<float> expected(all.end() - static_cast<long>(rows.size()), all.end());
            EXPECT_EQ(rows, expected);
            rowCounts.insert(rows.size());
        }
    }
    EXPECT_TRUE(sawPoliceLine);
    EXPECT_EQ(rowCounts, (std::set<size_t>{1, 2, 3}));
}

TEST_F(ObstacleSections, ABarrierRowPutsFourAcrossTheStreet) {
    // The second argument selects the barrier type, and 0 gives the first fence.
    placer->PlaceLargeBarrier(150.0f, 0, 1);
    std::vector<float> xs;
    for (const engine::GameObject* object : AllObjects()) {
        if (object->templateName() == FENCE_TEMPLATE_0) {
            xs.push_back(object->transform().position().x);
            EXPECT_FLOAT_EQ(object->transform().position().z, 150.0f);
        }
    }
    std::ranges::sort(xs);
    EXPECT_EQ(xs, (std::vector<float>{-3.3f, -1.11f, 1.11f, 3.3f}));
    placer->PlaceLargeBarrier(170.0f, 1, 1);
    EXPECT_TRUE(ZsOf(FENCE_TEMPLATE_0, 160.0f).empty()) << "another type places nothing";
}

// Attempt n offers the box with 33 (n + 1) percent; a level of index 8 never offers one.
TEST_F(ObstacleSections, HidingBoxesRiseFromAThirdToCertaintyAtLevelSeven) {
    flags().Cardboard = true;
    game::GCM::SetCl(7);
    // With 1500 trials the standard error is at most about 1.2 points, so the tolerance of 4
    // leaves room for chance.
    const int trials = 1500;
    for (const auto& [attempt, percent] : {std::pair{0, 33}, {1, 66}, {2, 99}}) {
        int boxes = 0;
        for (int trial = 0; trial < trials; ++trial) {
            // Both fields are put back for each trial: a box that still stands would block the
            // offer, and every offer raises the attempt number.
            level->_currentBox = {};
            level->_boxTryIndex = attempt;
            level->z = 100.0f;
            level->obstacles().MakeHiddenBox(1.5f);
            // The attempt counts whether or not a box came of it.
            EXPECT_EQ(level->_boxTryIndex, attempt + 1);
            if (level->_currentBox) {
                ++boxes;
                // A placed box moves the cursor on by 5 to make room for itself.
                EXPECT_FLOAT_EQ(level->z, 105.0f);
                EXPECT_FLOAT_EQ(level->_currentBox->transform().position().x, 1.5f);
                engine::Destroy(&level->_currentBox->gameObject());
            }
        }
        EXPECT_NEAR(100.0 * boxes / trials, percent, 4.0) << "attempt " << attempt;
        // Stepping the world between attempts lets the requested destructions be carried out.
        world.StepFixed();
    }
    // Once a box stands, no later saw offers another.
    level->_boxTryIndex = 2;
    level->obstacles().MakeHiddenBox(0.0f);
    ASSERT_TRUE(level->_currentBox);
    level->obstacles().MakeHiddenBox(0.0f);
    // Still 3 after the second call: with a box standing the method returns before it counts an
    // attempt.
    EXPECT_EQ(level->_boxTryIndex, 3);

    game::GCM::SetCl(8);
    level->_currentBox = {};
    level->_boxTryIndex = 2;
    // Starting from the attempt that offers 99 percent, fifty calls without a box show that the
    // level index alone rules it out.
    for (int trial = 0; trial < 50; ++trial) {
        level->obstacles().MakeHiddenBox(0.0f);
    }
    EXPECT_FALSE(level->_currentBox);
}

// A green plate lies 2.7 to 5 past the glove, so it punches whoever follows; a red one up to 2
// before it, in the registry's red.
TEST_F(ObstacleSections, AGlovesPlateLiesPastItWhenGreenAndBeforeItWhenRed) {
    auto* registry = world.CreateGameObject("Registry")->AddComponent<game::GeneralScript>();
    // The red plates take their material from this registry object, so it must exist before any
    // glove is made.
    registry->redButtonMat = std::make_shared<engine::Material>("Red", glm::vec4(1, 0, 0, 1));
    std::set<float> sides;
    for (const bool green : {true, false}) {
        for (int round = 0; round < 30; ++round) {
            level->z = 100.0f;
            level->obstacles().MakeSpringGlove(green);
        }
        for (game::SpringGloveScript* glove : world.FindObjectsOfType<game::SpringGloveScript>()) {
            // The search also returns gloves from the earlier pass. Renaming each one once it is
            // checked keeps the green gloves from being measured against the red limits.
            if (glove->gameObject().name == "Checked") {
                continue;
            }
            glove->gameObject().name = "Checked";
            const float past = glove->button->position().z - 100.0f;
            EXPECT_GE(past, green ? 2.7f : -2.0f);
            EXPECT_LE(past, green ? 5.0f : 0.0f);
            // Rounding turns the forward x into exactly -1 or 1, so the set ends up with one entry
            // per curb.
            sides.insert(std::round(glove->transform().forward().x));
            const auto* plate =
                glove->button->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
            // Holds both ways: a red plate must share the registry's material and a green one must
            // not.
            EXPECT_EQ(plate->sharedMaterial() == registry->redButtonMat, !green);
        }
    }
    EXPECT_EQ(sides, (std::set<float>{-1.0f, 1.0f})) << "gloves punch from either curb";
}

// The street rolls up to 1.2 high: what the sections place stands on it, not inside it.
TEST_F(ObstacleSections, EverythingPlacedStandsOnTheRollingRoad) {
    flags().Ramp = true;
    // Builds a whole level rather than a single section, with the ramp flag already set so that
    // ramps are among what is placed.
    Build(6);
    const std::vector<glm::vec3>& rows = road->points;
    ASSERT_FALSE(rows.empty());
    float highest = 0.0f;
    int placed = 0;
    for (const char* kind : {SAW_TEMPLATE, SPRING_GLOVE_TEMPLATE, RAMP_TEMPLATE, BOOSTER_TEMPLATE,
                             BOXES_TEMPLATE, FENCE_TEMPLATE_0, FENCE_TEMPLATE_1}) {
        for (const engine::GameObject* object : AllObjects()) {
            if (object->templateName() != kind) {
                continue;
            }
            const glm::vec3 at = object->transform().position();
            // Each object is compared with the road's height at its own z, so one that kept y = 0
            // on a rise would fail.
            EXPECT_NEAR(at.y, game::ObstacleSpawner::RoadHeightAt(rows, at.z), 1e-4f) << kind;
            highest = std::max(highest, at.y);
            ++placed;
        }
    }
    // These two guard against an empty pass: with nothing placed, or on a flat road, the loop
    // above would prove nothing.
    EXPECT_GT(placed, 4);
    EXPECT_GT(highest, 0.1f) << "the road rose somewhere under them";
}

TEST(RoadHeight, FollowsTheRowsBetweenAndBeyondThem) {
    // Between rows the height is linear: z = 15 lies halfway from 1.0 to 0.5 and gives 0.75.
    // Before the first row and after the last the nearest row's height holds, and with no rows at
    // all the height is 0.
    const std::vector<glm::vec3> rows{{0, 0.0f, 0.0f}, {0, 1.0f, 10.0f}, {0, 0.5f, 20.0f}};
    const struct {
        float z;
        float y;
    } cases[] = {{-5.0f, 0.0f}, {0.0f, 0.0f},   {5.0f, 0.5f},
                 {10.0f, 1.0f}, {15.0f, 0.75f}, {25.0f, 0.5f}};
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ(game::ObstacleSpawner::RoadHeightAt(rows, row.z), row.y) << row.z;
    }
    EXPECT_FLOAT_EQ(game::ObstacleSpawner::RoadHeightAt({}, 3.0f), 0.0f);
}

TEST_F(ObstacleSections, AGangLevelsSawsStandStillAndHugTheEdgesOrALane) {
    gcm->gangMode = true;
    for (int round = 0; round < 20; ++round) {
        // The cursor returns to 100 each round, so the saws pile up there; only their size and x
        // matter here.
        level->z = 100.0f;
        level->obstacles().MakeCutter();
    }
    for (game::CutterScript* saw : world.FindObjectsOfType<game::CutterScript>()) {
        // Saws standing before 100 were not made by the loop above.
        if (saw->transform().position().z < 100.0f - 1e-3f) {
            continue;
        }
        EXPECT_FALSE(saw->moving);
        const float size = saw->transform().GetChild(0)->localScale().x;
        const float x = std::abs(saw->transform().position().x);
        // A lane saw is 3.2 wide and stands at the centre or at (9 - 3.2) / 2 = 2.9 to either
        // side, where its outer edge meets the street's.
        const bool lane = std::abs(size - 3.2f) < 1e-4f &&
                          (x < 1e-4f || std::abs(x - (9.0f - 3.2f) / 2.0f) < 1e-4f);
        // Any other size must touch the edge of the street: a blade of 2 would have to stand at
        // 3.5.
        const bool edge = std::abs(x - (9.0f - size) / 2.0f) < 1e-4f;
        EXPECT_TRUE(lane || edge) << "size " << size << " at " << x;
    }
    EXPECT_TRUE(world.FindObjectsOfType<game::HideBox>().empty());
}

} // namespace
} // namespace hazards_test
