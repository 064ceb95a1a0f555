/*
 * Checks the look, clips, size, reward and attachments that Set gives each kind of pedestrian, and
 * what TurnAthletic and GiveAKey change afterwards. Expected styles and clips are compared by
 * pointer with the shared registries behind Bodies() and Clips(), which shows that the very entry
 * was picked and not merely a similar one. Some picks vary from one pedestrian to the next, so
 * those tests accept a set of results or repeat the spawn and count. Fixtures that set static
 * flags or hooks put them back in TearDown.
 */
#include "StreetScene.h"
#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterClips.h"
#include "content/street/StreetMaterials.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/ragdoll/Puppet.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/street/CopScript.h"

#include <algorithm>
#include <set>

namespace {

using content::characters::Bodies;
using content::characters::Clips;
using game::BodyStylePointer;
using game::PedestrianScript;
using street_test::StreetScene;

// Gives null when the pedestrian has no override controller, so a comparison with a real clip
// fails instead of crashing. For a slot left alone the tests expect the controller's own clip
// back.
const engine::AnimationClip* Slot(const PedestrianScript& ped, const char* slot) {
    return ped.overrideController ? ped.overrideController->Get(slot) : nullptr;
}

// The pointers are borrowed from the registry and must not outlive it. Indexing is unchecked, so
// each index must be below walks.size(); the StreetLooks test at the end asks for at least 6
// walks, which covers the highest index used here, 5.
std::set<const engine::AnimationClip*> ClipSet(std::initializer_list<size_t> indices) {
    std::set<const engine::AnimationClip*> clips;
    for (const size_t index : indices) {
        clips.insert(Clips().locomotion.walks[index].get());
    }
    return clips;
}

std::set<const engine::AnimationClip*> StreetWalksFromTwo() {
    std::set<const engine::AnimationClip*> clips;
    const auto& walks = Clips().locomotion.walks;
    // Leaves out the first two walks and the last one: with 6 walks it takes 2, 3 and 4. Adding 1
    // to the index, rather than subtracting 1 from the unsigned size, keeps an empty list from
    // wrapping round to a huge limit.
    for (size_t index = 2; index + 1 < walks.size(); ++index) {
        clips.insert(walks[index].get());
    }
    return clips;
}

// The idler may get whichever idle is picked for it, so membership in the list is all that can be
// checked.
bool IsIdleClip(const engine::AnimationClip* clip) {
    const auto& idles = Clips().locomotion.idles;
    return std::any_of(idles.begin(), idles.end(),
                       [clip](const auto& idle) { return idle.get() == clip; });
}

using Kinds = StreetScene;

TEST_F(Kinds, SetGivesEachKindItsLookClipsAndReward) {
    const auto& bodies = Bodies();
    const auto& locomotion = Clips().locomotion;
    // A null idle or runForward stands for the controller's own clip, idles[0] or run, so a row
    // needs to name only what its kind replaces.
    struct Case {
        const char* kind;
        const char* templateName;
        int type;
        float forward;
        int specialType;
        BodyStylePointer style;
        int reward;
        float scale;
        // Empty: the controller's own walk, as for every slot left alone.
        std::set<const engine::AnimationClip*> walking;
        bool idleFromStreet;
        const engine::AnimationClip* idle;
        const engine::AnimationClip* runForward;
        bool bicycle;
        bool sprint;
    };
    // Type 0 stands idle, 1 walks and 2 cycles, while specialType 1 is the athlete and 2 the
    // woman. The cop has the type and specialType of a plain walker and differs through its
    // template alone.
    const Case cases[] = {
        {"idler",
         game::PEDESTRIAN_TEMPLATE,
         0,
         1,
         0,
         bodies.man,
         1,
         1.0f,
         {},
         true,
         nullptr,
         nullptr,
         false,
         false},
        {"walker", game::PEDESTRIAN_TEMPLATE, 1, -1, 0, bodies.man, 1, 1.0f, StreetWalksFromTwo(),
         false, nullptr, nullptr, false, false},
        {"cyclist",
         game::PEDESTRIAN_TEMPLATE,
         2,
         1,
         0,
         bodies.man,
         1,
         1.0f,
         {},
         false,
         locomotion.cycling.get(),
         nullptr,
         true,
         false},
        {"woman", game::PEDESTRIAN_TEMPLATE, 1, 1, 2, bodies.females[0], 1, 1.0f, ClipSet({1, 5}),
         false, nullptr, nullptr, false, false},
        {"athlete", game::PEDESTRIAN_TEMPLATE, 1, 1, 1, bodies.muscle, 2, 1.05f, ClipSet({0}),
         false, nullptr, locomotion.fastRun.get(), false, true},
        {"cop", game::COP_TEMPLATE, 1, 1, 0, bodies.cop, 3, 1.0f, ClipSet({2}), false,
         locomotion.idles[0].get(), nullptr, false, false},
    };
    float x = -3.0f;
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.kind);
        PedestrianScript* ped = Make({x, 0, 100}, expected.type, expected.forward,
                                     expected.specialType, expected.templateName);
        // Spreads the pedestrians one unit apart across the street, from -3 to 2, so that they do
        // not stand inside each other.
        x += 1.0f;
        ASSERT_NE(ped, nullptr);
        EXPECT_EQ(ped->type, expected.type);
        EXPECT_EQ(ped->specialType, expected.specialType);
        EXPECT_EQ(Style(*ped), expected.style);
        EXPECT_EQ(ped->reward, expected.reward);
        EXPECT_NEAR(ped->transform().localScale().x, expected.scale, 1e-5f);
        if (expected.walking.empty()) {
            EXPECT_EQ(Slot(*ped, "Walking"), locomotion.walks[2].get());
        } else {
            EXPECT_TRUE(expected.walking.contains(Slot(*ped, "Walking")));
        }
        if (expected.idleFromStreet) {
            EXPECT_TRUE(IsIdleClip(Slot(*ped, "Idle")));
        } else {
            EXPECT_EQ(Slot(*ped, "Idle"),
                      expected.idle != nullptr ? expected.idle : locomotion.idles[0].get());
        }
        EXPECT_EQ(Slot(*ped, "Run Forward"),
                  expected.runForward != nullptr ? expected.runForward : locomotion.run.get());
        // The bicycle and the sprint effect are compared only for being there or not, hence the
        // casts to bool.
        EXPECT_EQ(static_cast<bool>(ped->bicycle), expected.bicycle);
        EXPECT_EQ(static_cast<bool>(ped->sprintPS), expected.sprint);
        EXPECT_EQ(ped->cop, expected.templateName == game::COP_TEMPLATE);
        // Each pedestrian plays its own copy; the shared controller stays as it was.
        ASSERT_TRUE(ped->anim);
        EXPECT_EQ(ped->anim->controller(), ped->overrideController);
    }
}

TEST_F(Kinds, AnAthleteWearsTheMuscleBuildAndShirt) {
    PedestrianScript* ped = Make({0, 0, 100}, 1, 1, 1);
    ASSERT_NE(ped, nullptr);
    EXPECT_FLOAT_EQ(ped->smr->GetBlendShapeWeight(0), 60.0f);
    EXPECT_EQ(ped->smr->material(), content::street::AthleticShirt());

    auto registryShirt = std::make_shared<engine::Material>("Registry Shirt");
    // The registry's material wins over the content shirt, but it is read while a pedestrian is
    // being set up, so it has to be in place before the second one is made.
    registry->athleticPedMat = registryShirt;
    PedestrianScript* second = Make({1, 0, 100}, 1, 1, 1);
    EXPECT_EQ(second->smr->material(), registryShirt);
}

TEST_F(Kinds, FacingFollowsTheDirectionAndZeroFacesThePlayer) {
    const struct {
        float forward;
        float yaw;
    } cases[] = {{1.0f, 0.0f}, {0.0f, 180.0f}, {-1.0f, 180.0f}};
    for (const auto& [forward, yaw] : cases) {
        SCOPED_TRACE(forward);
        PedestrianScript* ped = Make({0, 0, 100}, 0, forward, 0);
        // The test is strictly greater than zero, so a forward of 0 counts as not going forward
        // and is turned like -1.
        EXPECT_EQ(ped->goingForward, forward > 0.0f);
        // Yaw 0 looks along positive z and yaw 180 along negative z, which is where the player
        // comes from.
        EXPECT_NEAR(ped->transform().forward().z, yaw == 0.0f ? 1.0f : -1.0f, 1e-5f);
    }
}

TEST_F(Kinds, DiversityVariesMenButNeverCyclists) {
    registry->diversity = true;
    int varied = 0;
    int plain = 0;
    const auto& males = Bodies().males;
    // Which men are varied is not fixed, so 40 are made and more than 5 of each sort are required.
    // An even split would give about 20, which leaves a wide margin against chance failures.
    for (int i = 0; i < 40; ++i) {
        PedestrianScript* walker = Make({0, 0, 100.0f + i}, 1, -1, 0);
        const BodyStylePointer& style = Style(*walker);
        if (style == Bodies().man) {
            ++plain;
        } else {
            EXPECT_NE(std::find(males.begin(), males.end(), style), males.end());
            ++varied;
        }
        // Made with the same flag on, so a cyclist that drew from the varied bodies would show up
        // within the 40 rounds.
        PedestrianScript* cyclist = Make({2, 0, 100.0f + i}, 2, -1, 0);
        EXPECT_EQ(Style(*cyclist), Bodies().man);
    }
    EXPECT_GT(varied, 5);
    EXPECT_GT(plain, 5);
}

// Gender 1 gives a woman and 0 a man whatever the diversity flag says. With -1 the flag decides:
// off gives men only, on gives a mix.
TEST_F(Kinds, CopGenderDecidesTheUniform) {
    const struct {
        int gender;
        bool diversity;
        bool someFemale;
        bool someMale;
    } cases[] = {
        {1, false, true, false},  {1, true, true, false}, {0, true, false, true},
        {-1, false, false, true}, {-1, true, true, true},
    };
    for (const auto& [gender, diversity, someFemale, someMale] : cases) {
        SCOPED_TRACE(testing::Message() << "gender " << gender << " diversity " << diversity);
        registry->diversity = diversity;
        int female = 0;
        int male = 0;
        for (int i = 0; i < 30; ++i) {
            PedestrianScript* cop = Spawn(game::COP_TEMPLATE, {0, 0, 100.0f + i});
            // Gender has to be set between spawning and Set, since Set chooses the uniform; Make
            // would leave no room for that.
            cop->GetComponent<game::CopScript>()->gender = gender;
            cop->Set(1, -1, 0);
            const BodyStylePointer& style = Style(*cop);
            female += style == Bodies().femaleCop ? 1 : 0;
            male += style == Bodies().cop ? 1 : 0;
        }
        // The two counts must add up to all 30, so a cop in some other body fails even when both
        // kinds appear.
        EXPECT_EQ(female + male, 30);
        // For the mixed case one of each is enough. At even odds, 30 cops of a single kind would
        // turn up about twice in a billion runs.
        EXPECT_EQ(female > 0, someFemale);
        EXPECT_EQ(male > 0, someMale);
    }
}

struct BiggerEnemies : StreetScene {
    void SetUp() override {
        StreetScene::SetUp();
        engine::GameObject* manager = world.CreateGameObject("GCM");
        // The manager is switched off before GCM is added and Instance is set by hand, so the
        // tests depend on biggerScaleMult and not on the manager running.
        manager->SetActive(false);
        game::GCM::Instance = manager->AddComponent<game::GCM>();
        game::GCM::Instance->biggerScaleMult = 1.2f;
    }
    void TearDown() override {
        // Both are static and outlive the fixture: a flag left on would change the sizes in later
        // tests, and Instance would point into a world that is gone. They are cleared before the
        // base TearDown.
        game::RemoteConfigsLoader::ABTestRemoteConfig.EnemyLevelVariety = false;
        game::GCM::Instance = nullptr;
        StreetScene::TearDown();
    }
};

// The enlargement multiplies the kind's own scale rather than replacing it, so an athlete comes to
// 1.05 * 1.2 = 1.26.
TEST_F(BiggerEnemies, TheVarietyFlagGrowsEveryKindOnTopOfItsOwnScale) {
    const struct {
        bool variety;
        int specialType;
        float scale;
    } cases[] = {
        {false, 0, 1.0f}, {false, 1, 1.05f},       {true, 0, 1.2f},
        {true, 2, 1.2f},  {true, 1, 1.05f * 1.2f},
    };
    for (const auto& [variety, specialType, scale] : cases) {
        SCOPED_TRACE(testing::Message() << "variety " << variety << " look " << specialType);
        game::RemoteConfigsLoader::ABTestRemoteConfig.EnemyLevelVariety = variety;
        PedestrianScript* ped = Make({0, 0, 100}, 1, -1, specialType);
        EXPECT_NEAR(ped->transform().localScale().z, scale, 1e-5f);
    }
}

using Athletes = StreetScene;

TEST_F(Athletes, TurningAnAthleteChangesNothing) {
    PedestrianScript* ped = Make({0, 0, 100}, 1, 1, 1);
    // Kept as a copy, because a reference into the pedestrian would follow any change and the
    // comparison below could not fail.
    const BodyStylePointer style = Style(*ped);
    const glm::vec3 scale = ped->transform().localScale();
    const int children = ped->transform().childCount();
    const engine::AnimationClip* walking = Slot(*ped, "Walking");

    // Asks for a runner on purpose: a pedestrian that is already an athlete must ignore even that,
    // so `runner` stays false and the reward stays 2 rather than 3.
    ped->TurnAthletic(true);

    EXPECT_FALSE(ped->runner);
    EXPECT_EQ(Style(*ped), style);
    EXPECT_EQ(ped->reward, 2);
    EXPECT_EQ(ped->transform().localScale(), scale);
    // An unchanged child count shows that no second sprint effect or other part was attached.
    EXPECT_EQ(ped->transform().childCount(), children);
    EXPECT_EQ(Slot(*ped, "Walking"), walking);
}

TEST_F(Athletes, AWalkerTurnsAthleteOrRunner) {
    const auto& bodies = Bodies();
    const auto& walks = Clips().locomotion.walks;
    struct Outcome {
        int reward;
        float scale;
        const engine::AnimationClip* walking;
    };
    // Runners: the sprinter grows by 1.3 and keeps the athletes' walk, the marathon runner by
    // 1.2 with its own.
    const auto expected = [&](const BodyStylePointer& style) -> Outcome {
        // The outcome is looked up from the body actually worn, since which of the two runners a
        // walker becomes is not fixed in advance.
        if (style == bodies.muscle) {
            return {2, 1.05f, walks[0].get()};
        }
        if (style == bodies.runners[0]) {
            return {3, 1.3f, walks[0].get()};
        }
        // Reached for any body not matched above. The asserts in the loop below limit that to
        // runners[1], so they have to come before the lookup.
        return {3, 1.2f, walks[1].get()};
    };
    int sprinters = 0;
    int marathoners = 0;
    for (const bool asRunner : {false, true}) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(testing::Message() << "runner " << asRunner << " #" << i);
            PedestrianScript* ped = Make({0, 0, 100.0f + i}, 1, -1, 0);
            ped->TurnAthletic(asRunner);
            EXPECT_EQ(ped->specialType, 1);
            EXPECT_EQ(ped->runner, asRunner);
            const BodyStylePointer& style = Style(*ped);
            if (asRunner) {
                ASSERT_TRUE(style == bodies.runners[0] || style == bodies.runners[1]);
                (style == bodies.runners[0] ? sprinters : marathoners) += 1;
            } else {
                ASSERT_EQ(style, bodies.muscle);
            }
            const Outcome outcome = expected(style);
            EXPECT_EQ(ped->reward, outcome.reward);
            EXPECT_NEAR(ped->transform().localScale().y, outcome.scale, 1e-5f);
            EXPECT_EQ(Slot(*ped, "Walking"), outcome.walking);
            EXPECT_EQ(Slot(*ped, "Run Forward"), Clips().locomotion.fastRun.get());
            EXPECT_TRUE(ped->sprintPS);
            // A plain walker could carry a key, but turning athletic sets specialType to 1, which
            // rules it out.
            EXPECT_FALSE(ped->CanGetAKey());
        }
    }
    // Both runners must come up among 20 tries. At even odds, only about two runs in a million
    // would miss one of them.
    EXPECT_GT(sprinters, 0);
    EXPECT_GT(marathoners, 0);
}

using Keys = StreetScene;

// Carrying a key takes type 1, a specialType other than 1 and a pedestrian that is not a cop. Each
// refused row breaks just one of these conditions, so a failure points to the condition that was
// lost.
TEST_F(Keys, OnlyAPlainWalkerCanCarryAKey) {
    const struct {
        const char* kind;
        const char* templateName;
        int type;
        int specialType;
        bool canCarry;
    } cases[] = {
        {"man walking", game::PEDESTRIAN_TEMPLATE, 1, 0, true},
        {"woman walking", game::PEDESTRIAN_TEMPLATE, 1, 2, true},
        {"athlete walking", game::PEDESTRIAN_TEMPLATE, 1, 1, false},
        {"idler", game::PEDESTRIAN_TEMPLATE, 0, 0, false},
        {"cyclist", game::PEDESTRIAN_TEMPLATE, 2, 0, false},
        {"cop walking", game::COP_TEMPLATE, 1, 0, false},
    };
    for (const auto& [kind, templateName, type, specialType, canCarry] : cases) {
        SCOPED_TRACE(kind);
        PedestrianScript* ped = Make({0, 0, 100}, type, -1, specialType, templateName);
        EXPECT_EQ(ped->CanGetAKey(), canCarry);
    }
}

struct KeyCarrier : StreetScene {
    int askedLevel = -1;
    void SetUp() override {
        StreetScene::SetUp();
        // The template builds nothing, as a bare object is enough to show that a key was made and
        // attached.
        engine::Templates::Register({"TestKey", [](engine::GameObject&) {}});
    }
    void TearDown() override {
        // The hook is static and may hold a lambda that captured this fixture, so it must be
        // emptied before the fixture goes away.
        PedestrianScript::ShouldSpawnKey = nullptr;
        StreetScene::TearDown();
    }
};

TEST_F(KeyCarrier, AKeyIsGivenOnlyWhenTheChestRoomWantsOne) {
    for (const bool wanted : {false, true}) {
        SCOPED_TRACE(wanted);
        // Records the level it is asked about, so the test can check that the question concerned
        // the current one, and answers with this round's `wanted`.
        PedestrianScript::ShouldSpawnKey = [this, wanted](int level) {
            askedLevel = level;
            return wanted;
        };
        PedestrianScript* ped = Make({0, 0, 100}, 1, -1, 0);
        const engine::AnimationClip* walking = Slot(*ped, "Walking");
        // Counted before the key is given, so exactly one extra child is the key and a refusal
        // must add none.
        const int children = ped->transform().childCount();

        ped->GiveAKey("TestKey");

        EXPECT_EQ(askedLevel, game::GCM::cl());
        EXPECT_EQ(static_cast<bool>(ped->keyPrefab), wanted);
        EXPECT_EQ(ped->transform().childCount(), children + (wanted ? 1 : 0));
        if (wanted) {
            // The key hangs directly from the pedestrian and so moves along with it.
            EXPECT_EQ(&ped->keyPrefab->transform().parent()->gameObject(), &ped->gameObject());
            EXPECT_EQ(Slot(*ped, "Walking"), Clips().locomotion.walkWithKey.get());
            EXPECT_EQ(ped->smr->material(), content::street::KeyCarrierShirt());
        } else {
            EXPECT_EQ(Slot(*ped, "Walking"), walking);
            EXPECT_NE(ped->smr->material(), content::street::KeyCarrierShirt());
        }
    }
}

TEST_F(KeyCarrier, NoChestRoomOrAMissingKeyTemplateLeavesThePedestrianAsItWas) {
    PedestrianScript* ped = Make({0, 0, 100}, 1, -1, 0);
    const engine::AnimationClip* walking = Slot(*ped, "Walking");
    // No hook is set at this point, so GiveAKey has to cope with having nobody to ask, and it
    // gives no key.
    ped->GiveAKey("TestKey");
    EXPECT_FALSE(ped->keyPrefab);

    // Now a key is wanted, which leaves the unknown template as the only obstacle.
    PedestrianScript::ShouldSpawnKey = [](int) { return true; };
    ped->GiveAKey("NoSuchKeyTemplate");
    EXPECT_FALSE(ped->keyPrefab);
    // The walking clip may be swapped only once the key exists; otherwise the pedestrian would
    // walk as a carrier with nothing in its hands.
    EXPECT_EQ(Slot(*ped, "Walking"), walking);
}

using FirstFrame = StreetScene;

TEST_F(FirstFrame, CountsItselfAndPutsItsRagdollAway) {
    PedestrianScript* ped = Make({0, 0, 100}, 0, -1, 0);
    ASSERT_TRUE(ped->puppet);
    // The ragdoll is still active after Make and is switched off during the first frame, so code
    // that needs it active has to run before then.
    EXPECT_TRUE(ped->puppet->gameObject().activeSelf());
    // `main` is the pedestrian's child at index 1, so the order in which the template adds its
    // children matters.
    EXPECT_EQ(ped->main.Get(), ped->transform().GetChild(1));
    Frames(1);
    EXPECT_FALSE(ped->puppet->gameObject().activeSelf());
    EXPECT_EQ(level->totalPedCount, 1);
}

} // namespace

namespace {

// Guards the counts that the tests above rely on when they index without checks: walks up to 5,
// females[0], and runners 0 and 1. It needs no scene, so a registry that is too short fails here
// plainly rather than as an out-of-range read elsewhere.
TEST(StreetLooks, TheRegistryHoldsEveryClipAndBodyThePedestriansIndex) {
    const auto& locomotion = Clips().locomotion;
    const auto& bodies = Bodies();
    EXPECT_GE(locomotion.walks.size(), 6u);
    EXPECT_GE(locomotion.idles.size(), 1u);
    EXPECT_GE(bodies.females.size(), 1u);
    EXPECT_GE(bodies.males.size(), 7u);
    EXPECT_GE(bodies.runners.size(), 2u);
    // Loops over the addresses of the registry's entries, so nothing is copied; *clip is the entry
    // itself, which must not be empty.
    for (const auto* clip : {&locomotion.cycling, &locomotion.fastRun, &locomotion.walkWithKey}) {
        EXPECT_TRUE(*clip);
    }
    for (const auto* style : {&bodies.man, &bodies.muscle, &bodies.cop, &bodies.femaleCop}) {
        EXPECT_TRUE(*style);
    }
}

} // namespace
