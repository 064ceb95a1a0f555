/*
 * Exercises the end-of-level finish by calling its methods directly on a hand-built world instead
 * of playing a level. The fixture fills the static instances and templates the finish reads, then
 * Build picks the short or long runway and creates platforms, pedestrian pairs and the final
 * victim. Tests then inspect that layout, fire the end hooks that the build leaves on the player
 * class, or drop a point onto a platform through Land. Landing changes the shared earnings and
 * leads to the win screen, so those two values serve as the evidence that a flight has ended.
 * Anything that takes time needs frames to be stepped explicitly.
 */
#include "game/finish/BonusScript.h"

#include "content/ContentCatalogue.h"
#include "content/feedback/FeedbackObjects.h"
#include "content/finish/FinishLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

namespace {

constexpr float FINISH_Z = 100.0f;

// A finish with the real layouts at the end of a level whose builder and game manager never
// run; the screens component only records that the win screen was asked for.
class BonusScriptTest : public ::testing::Test {
protected:
    // Manager, level and canvas are each deactivated before their component is added, so the
    // components' own start-up does not run. Their static instances therefore have to be assigned
    // by hand.
    void SetUp() override {
        spdlog::set_level(spdlog::level::err);
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        // The hooks are static and TearDown leaves them alone, so clearing them here makes a later
        // check for a set hook prove that this test's own build set it.
        game::PlayerScript::endHooks = {};
        ASSERT_TRUE(game::InstallContentCatalogue(content::MakeContentCatalogue()));
        // The level's two pedestrian prefab fields below refer to this template by name. It
        // carries just the tag, agent and script, so the tests need no real character content.
        engine::Templates::Register({"TestPedestrian", [](engine::GameObject& root) {
                                         root.tag = "pedestrian";
                                         root.AddComponent<engine::NavMeshAgent>();
                                         root.AddComponent<game::PedestrianScript>();
                                     }});
        // Spree lengths and other draws are random. A fixed seed makes every run of a test see the
        // same layout.
        engine::Random::InitState(3);
        engine::GameObject* manager = world.CreateGameObject("Manager");
        manager->SetActive(false);
        gcm = manager->AddComponent<game::GCM>();
        game::GCM::Instance = gcm;
        game::GCM::SetCl(0);
        gcm->defaultLayer = engine::LayerMask::GetMask({"Default"});
        engine::GameObject* levelObject = world.CreateGameObject("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<game::LevelScript>();
        level->finishZ = FINISH_Z;
        level->width = 9.0f;
        level->finalpedestrianPrefab = "TestPedestrian";
        level->pedestrianPrefab = "TestPedestrian";
        level->packageBoxPrefab = "TestBox";
        engine::Templates::Register({"TestBox", [](engine::GameObject&) {}});
        game::LevelScript::Instance = level;
        engine::GameObject* canvasObject = world.CreateGameObject("Canvas");
        canvasObject->SetActive(false);
        canvas = canvasObject->AddComponent<game::CanvasScript>();
        game::CanvasScript::Instance = canvas;
        // Unlike the three objects above, the finish stays active, because its flight and landing
        // are followed by stepping frames.
        engine::GameObject* finish = world.CreateGameObject("Finish");
        bonus = finish->AddComponent<game::BonusScript>();
        content::finish::AddFinishLayouts(*finish, *bonus);
    }

    // The fixture's world is destroyed after this runs, so the static pointers into it are dropped
    // first and cannot dangle into the next test.
    void TearDown() override {
        game::GCM::Instance = nullptr;
        game::LevelScript::Instance = nullptr;
        game::CanvasScript::Instance = nullptr;
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        spdlog::set_level(spdlog::level::info);
    }

    // The flag has to be written before Set, since the platform count depends on it. Set(1) builds
    // the runway, while Set(0) gives the plain finish.
    void Build(const bool incremental) {
        game::RemoteConfigsLoader::ABTestRemoteConfig.Incremental = incremental;
        bonus->Set(1);
    }

    // Straight above the middle of platform `index`'s body.
    glm::vec3 Above(const int index) const {
        // Child 0 of a platform is its body and child 1 its label. The body's position is used
        // because the platform's own origin need not be the middle of the body.
        const engine::Transform& body = *bonus->plats[static_cast<size_t>(index)]->GetChild(0);
        return body.position() + glm::vec3(0.0f, 0.3f, 0.0f);
    }

    // One step is a sixtieth of a second, so 30 frames make half a second.
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) {
            world.StepFixed();
        }
    }

    // Members are destroyed in reverse order, so the folder outlives the world and everything in
    // it.
    testing_support::PrefsFolder folder;
    engine::World world;
    // These four pointers are borrowed: the world owns the objects, and SetUp fills the pointers
    // anew for each test.
    game::GCM* gcm = nullptr;
    game::LevelScript* level = nullptr;
    game::CanvasScript* canvas = nullptr;
    game::BonusScript* bonus = nullptr;
};

TEST_F(BonusScriptTest, RunwayHasLabelledColouredPlatformsEndingAtTheChest) {
    for (const bool incremental : {false, true}) {
        SCOPED_TRACE(incremental);
        // Both modes run on the same finish. Before the second build this clears the platforms of
        // the first, keeping the front one, so the size check below also proves that a rebuild
        // does not add to the old list.
        for (auto& platform : bonus->plats) {
            if (platform && platform.Get() != bonus->plats.front().Get()) {
                engine::Destroy(&platform->gameObject());
            }
        }
        Frames(1);
        Build(incremental);
        // Labels climb by 0.2 per platform from x1.0, so index 20 reads x5.0. Reaching x6.0 takes
        // 25 steps and 26 platforms; reaching x15.0 takes 70 steps and 71 platforms.
        const size_t count = incremental ? 71u : 26u;
        ASSERT_EQ(bonus->plats.size(), count);
        const auto label = [this](const size_t i) {
            return bonus->plats[i]->GetChild(1)->gameObject().GetComponent<engine::Text>()->text();
        };
        EXPECT_EQ(label(0), "x1.0");
        EXPECT_EQ(label(20), "x5.0");
        EXPECT_EQ(label(count - 1), incremental ? "x15.0" : "x6.0");
        // The last platform has its label text set but switched off, and the chest stands at that
        // platform's z. The one before it still shows its label.
        EXPECT_FALSE(bonus->plats.back()->GetChild(1)->gameObject().activeSelf());
        EXPECT_TRUE(bonus->plats[count - 2]->GetChild(1)->gameObject().activeSelf());
        // A spacing of 9 from local z 0 puts index 3 at 27.
        EXPECT_FLOAT_EQ(bonus->plats[3]->localPosition().z, 27.0f);
        const auto color = [this](const size_t i) {
            return bonus->plats[i]
                ->GetChild(0)
                ->gameObject()
                .GetComponent<engine::MeshRenderer>()
                ->material()
                .color;
        };
        EXPECT_NE(color(0), color(count - 1));
        EXPECT_GT(color(count - 1).z, color(0).z); // the far end turns blue
        EXPECT_FLOAT_EQ(bonus->chest->position().z, bonus->plats.back()->GetChild(0)->position().z);
    }
}

TEST_F(BonusScriptTest, FinalVictimStandsBetweenTheKickLineAndTheRunway) {
    Build(false);
    ASSERT_TRUE(bonus->finalRagdoll);
    const float ragdollZ = bonus->finalRagdoll->transform().position().z;
    // The sprees end 3 before ragdollsFinishLine and the victim stands 20 beyond that end, which
    // is 17 past the line itself.
    EXPECT_FLOAT_EQ(ragdollZ, bonus->ragdollsFinishLine - 3.0f + 20.0f);
    EXPECT_LT(ragdollZ, bonus->plats.front()->position().z);
    EXPECT_TRUE(bonus->finalRagdoll->bonusPed);
    ASSERT_TRUE(game::PlayerScript::endHooks.finalRagdoll);
    // Addresses are compared, so the hook must hand out the victim's own transform and not some
    // other one at the same place.
    EXPECT_EQ(game::PlayerScript::endHooks.finalRagdoll(), &bonus->finalRagdoll->transform());
}

TEST_F(BonusScriptTest, SpreesAreThreeCurvesOfFacingPairs) {
    Build(false);
    ASSERT_EQ(bonus->peds.size(), 30u);
    // 28 shares add up to a full 1, two fewer than the 30 pedestrians.
    EXPECT_FLOAT_EQ(bonus->augment, 1.0f / 28.0f);
    const float spreesStart = FINISH_Z + 5.0f;
    const float spreesEnd = bonus->ragdollsFinishLine - 3.0f;
    // Three sprees of 16.7 to 19.45 with two gaps of 14 between them.
    EXPECT_GE(spreesEnd - spreesStart, 3.0f * 16.7f + 28.0f - 1e-3f);
    // With the finish at 100 the sprees start at 105. Their total length lies between 50.1 + 28 =
    // 78.1 and 58.35 + 28 = 86.35, so they end between 183.1 and 191.35, whatever lengths are
    // drawn.
    EXPECT_LE(spreesEnd - spreesStart, 3.0f * 19.45f + 28.0f + 1e-3f);
    // The list alternates left and right, so even indices start a pair.
    for (size_t i = 0; i + 1 < bonus->peds.size(); i += 2) {
        const engine::Transform& left = bonus->peds[i]->transform();
        const engine::Transform& right = bonus->peds[i + 1]->transform();
        EXPECT_NEAR(glm::distance(left.position(), right.position()), 1.8f, 1e-3f);
        const glm::vec3 across = glm::normalize(right.position() - left.position());
        // The pairs follow a curve, so facing is measured against the line between the two, not
        // the world's x axis. A dot product of 0.999 allows about 2.6 degrees of error.
        EXPECT_GT(glm::dot(left.forward(), across), 0.999f);
        EXPECT_LT(glm::dot(right.forward(), across), -0.999f);
        EXPECT_TRUE(bonus->peds[i]->bonusPed);
        EXPECT_GT(left.position().z, spreesStart);
        EXPECT_LT(left.position().z, spreesEnd);
    }
    ASSERT_TRUE(game::PlayerScript::endHooks.bonusPeds);
    EXPECT_EQ(game::PlayerScript::endHooks.bonusPeds().size(), 30u);
}

TEST_F(BonusScriptTest, KickedVictimSlidesStraightDownTheRunwayAndLands) {
    Build(false);
    ASSERT_TRUE(bonus->finalRagdoll);
    engine::Transform& ragdoll = bonus->finalRagdoll->transform();
    // The offset of 1 in x is there to show that the flight keeps its sideways position instead of
    // pulling to the middle.
    const glm::vec3 start = bonus->plats.front()->position() + glm::vec3(1.0f, 1.0f, 0.5f);
    ragdoll.SetPosition(start);
    gcm->earned = 60;
    ASSERT_TRUE(game::PlayerScript::endHooks.puppetFly);
    game::PlayerScript::endHooks.puppetFly();
    game::PlayerScript::endHooks.puppetFly(); // a second kick changes nothing
    EXPECT_TRUE(bonus->finalRagdoll->dead);
    Frames(10);
    EXPECT_GT(ragdoll.position().z, start.z);
    EXPECT_FLOAT_EQ(ragdoll.position().x, start.x);
    EXPECT_EQ(gcm->earned, 60); // still in the air
    Frames(30);
    // Landing on the first platform halves the earnings, 60 to 30. If the second kick had caused a
    // second payout, 15 would be left.
    EXPECT_EQ(gcm->earned, 30);
}

// The flight silences the player's running feet once; a run started again while the victim
// is still in the air is the player's own and keeps playing.
TEST_F(BonusScriptTest, FlightStopsTheRunLoopOnceOnly) {
    // The fixture has no effects of its own, so they are built here before the run loop can be
    // played.
    content::feedback::BuildFX(world);
    Frames(1);
    Build(false);
    ASSERT_TRUE(bonus->finalRagdoll);
    bonus->finalRagdoll->transform().SetPosition(bonus->plats.front()->position() +
                                                 glm::vec3(0.0f, 1.0f, 0.5f));
    gcm->earned = 60;
    game::FX::PlayRun(1);
    ASSERT_TRUE(game::FX::RunLoopPlaying());
    game::PlayerScript::endHooks.puppetFly();
    Frames(2);
    EXPECT_FALSE(game::FX::RunLoopPlaying());
    game::FX::PlayRun(1);
    Frames(5);
    // Unchanged earnings prove the flight is still going. Without this, the last check could pass
    // simply because nothing was left to silence the loop.
    ASSERT_EQ(gcm->earned, 60) << "the victim landed before the restarted run was heard";
    EXPECT_TRUE(game::FX::RunLoopPlaying());
}

TEST_F(BonusScriptTest, VarietyTurnsLeaveAthletesAlone) {
    const struct {
        bool athletic;
        bool delivery;
    } cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "athletic " << c.athletic << " delivery " << c.delivery);
        // Each case gets a new pedestrian, so a speed or box from the previous case cannot leak
        // in.
        game::PedestrianScript* ped = bonus->MakePed({0.0f, 0.0f, 10.0f});
        ASSERT_NE(ped, nullptr);
        ped->specialType = c.athletic ? 1 : 0;
        engine::GameObject* hand = world.CreateGameObject("Hand", &ped->transform());
        ped->hands = {engine::Ref<engine::Transform>(&hand->transform())};
        ped->Handler().SetSpeed(1.0f);
        if (c.delivery) {
            bonus->TurnDeliveryMan(*ped);
        } else {
            bonus->TurnJogger(*ped);
        }
        const bool changed = !c.athletic;
        EXPECT_EQ(ped->Handler().speed(), changed ? 3.0f : 1.0f);
        const bool carriesBox = changed && c.delivery;
        ASSERT_EQ(hand->transform().childCount(), carriesBox ? 1 : 0);
        if (carriesBox) {
            const engine::Transform& box = *hand->transform().GetChild(0);
            // The test box template is empty, so this height and scale can only come from the turn
            // into a delivery man.
            EXPECT_NEAR(box.localPosition().y, 0.227f, 1e-5f);
            EXPECT_NEAR(box.localScale().x, 0.58f, 1e-5f);
        }
    }
}

TEST_F(BonusScriptTest, VarietyPassSkipsCopsAndTurnedPedestrians) {
    engine::GameObject* playerObject = world.CreateGameObject("Player");
    playerObject->SetActive(false);
    game::PlayerScript* player = playerObject->AddComponent<game::PlayerScript>();
    game::PlayerScript::Instance = player;
    // Adds a pedestrian to the player's list, where the variety pass finds it. Speed starts at 1,
    // so a jogger's 3 stands out.
    const auto street = [&](const int type, const float yaw, const bool cop) {
        engine::GameObject* object = engine::Instantiate("TestPedestrian", {0.0f, 0.0f, 5.0f});
        auto* ped = object->GetComponent<game::PedestrianScript>();
        ped->type = type;
        ped->cop = cop;
        ped->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        ped->Handler().SetSpeed(1.0f);
        player->peds.emplace_back(ped);
        return ped;
    };
    for (int i = 0; i < 6; ++i) {
        street(1, i % 2 == 0 ? 0.0f : 180.0f, false);
    }
    street(0, 180.0f, false);
    game::PedestrianScript* cop = street(1, 0.0f, true);
    game::PedestrianScript* turned = street(1, 90.0f, false);

    bonus->StreetVarietyPass(2);
    // Of the nine pedestrians, the type 0 one becomes the single idle and the six of type 1 facing
    // 0 or 180 degrees become walkers. The cop and the one at 90 degrees land in neither list.
    EXPECT_EQ(bonus->singleIdles.size(), 1u);
    ASSERT_EQ(bonus->walkingPeds.size(), 6u);
    int joggers = 0;
    for (const auto& walker : bonus->walkingPeds) {
        joggers += walker->Handler().speed() == 3.0f ? 1 : 0;
    }
    EXPECT_EQ(joggers, 2); // a third of the walkers on an even level
    EXPECT_EQ(cop->Handler().speed(), 1.0f);
    EXPECT_EQ(turned->Handler().speed(), 1.0f);

    for (const auto& walker : bonus->walkingPeds) {
        // The first pass left two walkers at speed 3, so they are reset to show what the second
        // pass does by itself.
        walker->Handler().SetSpeed(1.0f);
    }
    bonus->StreetVarietyPass(3); // odd levels below ten bring no joggers
    for (const auto& walker : bonus->walkingPeds) {
        EXPECT_EQ(walker->Handler().speed(), 1.0f);
    }
    game::PlayerScript::Instance = nullptr;
}

TEST_F(BonusScriptTest, PlainFinishBuildsNoRunway) {
    bonus->Set(0);
    EXPECT_TRUE(bonus->plats.empty());
    EXPECT_FALSE(bonus->finalRagdoll);
    EXPECT_TRUE(bonus->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(bonus->transform().GetChild(1)->gameObject().activeSelf());
}

TEST_F(BonusScriptTest, LandingRescalesEarningsByPlatformIndex) {
    Build(false);
    const struct {
        int index;
        int earned;
        int expected;
    } cases[] = {{0, 101, 50}, {20, 100, 100}};
    // Half of 101 is 50.5 and 50 is expected, so the fraction is dropped. Platform 20 keeps the
    // full 100: its x5.0 label is not the factor applied to the earnings.
    for (const auto& c : cases) {
        gcm->earned = c.earned;
        EXPECT_EQ(bonus->Land(Above(c.index)), c.index);
        EXPECT_EQ(gcm->earned, c.expected) << "platform " << c.index;
    }
}

TEST_F(BonusScriptTest, MissingTheRunwayCallsTheWinScreenAtOnce) {
    Build(false);
    gcm->earned = 80;
    // This point lies 30 before the finish, with no platform below it. No frame is stepped
    // afterwards, so the win screen must be requested inside Land itself.
    EXPECT_EQ(bonus->Land({0.0f, 0.3f, FINISH_Z - 30.0f}), -1);
    EXPECT_EQ(gcm->earned, 80);
    EXPECT_TRUE(canvas->overOnce);
}

TEST_F(BonusScriptTest, OnLevelZeroTheWinScreenFollowsHalfASecondAfterLanding) {
    Build(false);
    const float platformY = bonus->plats[5]->position().y;
    bonus->Land(Above(5));
    // 20 frames are a third of a second and 40 are two thirds, one on each side of the half-second
    // delay.
    Frames(20);
    EXPECT_FALSE(canvas->overOnce);
    Frames(20);
    EXPECT_TRUE(canvas->overOnce);
    EXPECT_GT(bonus->plats[5]->position().y, platformY); // the landed platform rises
}

} // namespace
