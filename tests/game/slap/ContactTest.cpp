/*
 * Hands tagged colliders straight to the player's OnTriggerEnter and checks what each tag leads
 * to: a death with its cause, a stumble, a boost, or a call to the contact action. Fever, the
 * finish line and gang mode change the outcome, so they are set before the contact. The remote
 * config, the level manager and the actions are static and reach the player without being passed
 * in.
 */
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/slap/SlapFixture.h"

namespace slap_test {
namespace {

struct ContactCase {
    const char* name;
    const char* tag;
    bool fever;
    bool sawDontKill;
    int deaths;
    bool slows;
    const char* cause; // what the player names as its killer afterwards
};

class HazardContactTest : public SlapFixture, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(HazardContactTest, HurtsOnlyOutsideAFever) {
    const ContactCase& contact = GetParam();
    // The setting is static, so each row writes it, false included, and none depends on the row
    // before.
    game::RemoteConfigsLoader::ABTestRemoteConfig.SawDontKill = contact.sawDontKill;
    if (contact.fever) {
        player->StartRoutine(player->StartFever());
    }
    player->OnTriggerEnter(Contact(contact.tag));
    EXPECT_EQ(deaths, contact.deaths);
    EXPECT_EQ(player->slowing, contact.slows);
    EXPECT_EQ(player->causeOfDeath, contact.cause);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, HazardContactTest,
    ::testing::Values(ContactCase{"Bullet", "bullet", false, false, 1, false, "bullet"},
                      ContactCase{"BulletInFever", "bullet", true, false, 0, false, ""},
                      ContactCase{"Saw", "cutter", false, false, 1, false, "saw"},
                      ContactCase{"SawThatDoesNotKill", "cutter", false, true, 0, true, ""},
                      ContactCase{"SawInFever", "cutter", true, true, 0, false, ""},
                      ContactCase{"Glove", "glove", false, false, 1, false, "glove"},
                      ContactCase{"GloveInFever", "glove", true, false, 0, false, ""},
                      ContactCase{"Untagged", "Untagged", false, false, 0, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

using ContactTest = SlapFixture;

TEST_F(ContactTest, NothingActsAfterTheFinishLine) {
    player->crossedLine = true;
    engine::Collider& booster = Contact("booster");
    player->OnTriggerEnter(Contact("bullet"));
    player->OnTriggerEnter(booster);
    EXPECT_EQ(deaths, 0);
    // A booster that acts is switched off, so one that is still enabled shows that the contact was
    // ignored altogether.
    EXPECT_TRUE(booster.enabled());
    EXPECT_FALSE(player->accelerating);
}

TEST_F(ContactTest, TheBulletHitsNothingAndStaysOnInAGangLevel) {
    auto* manager = world.CreateGameObject("GCM")->AddComponent<game::GCM>();
    manager->gangMode = true;
    game::GCM::Instance = manager;
    engine::Collider& bullet = Contact("bullet");
    player->OnTriggerEnter(bullet);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    // The static pointer outlives this test's world, so it must not go on pointing at the manager.
    game::GCM::Instance = nullptr;
}

TEST_F(ContactTest, PickupsAndObjectsGoToTheirOwners) {
    std::vector<std::string> handed;
    game::PlayerScript::actions.contact = [&handed](game::PlayerScript&, const std::string& tag,
                                                    engine::Collider&) { handed.push_back(tag); };
    for (const char* tag :
         {"interactable", "ally", "bonus", "rail", "Floor", "ramp", "pedestrian"}) {
        player->OnTriggerEnter(Contact(tag));
    }
    // "pedestrian" is sent as well but is not handed on. "ramp" does two things: it is passed to
    // the action and also starts the jump.
    EXPECT_EQ(handed,
              (std::vector<std::string>{"interactable", "ally", "bonus", "rail", "Floor", "ramp"}));
    EXPECT_TRUE(player->jumping) << "the ramp still throws the player up";
}

} // namespace
} // namespace slap_test
