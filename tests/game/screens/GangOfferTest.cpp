/*
 * Covers what GeneralUIScript puts on the menu: the button that trades a video for a gang run, and
 * the panels that announce a bonus or boss level. The remote flags are set before the scene loads,
 * and the tests then step the world and look at what is active or where a panel stands. The gang
 * tests go on through the tap, the video and the reload to the start of the run. The announcement
 * tests measure a panel's slide in and back out.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GeneralScript.h"
#include "game/economy/GeneralUIScript.h"

namespace screens_test {
namespace {

using game::GamePhase;
using game::GeneralUIScript;

// One row holds the three inputs, which are the level counted from zero, the StartRV flag and the
// advert mode, and then whether the button is expected.
struct GangButtonCase {
    const char* name;
    int level;
    bool flag;
    game::AdsMode adverts;
    bool shown;
};

void PrintTo(const GangButtonCase& row, std::ostream* out) {
    *out << row.name;
}

class GangButton : public ScreensTest, public ::testing::WithParamInterface<GangButtonCase> {};

TEST_P(GangButton, OfferedOnTheMenuOnlyWithAVideoFromTheSecondLevelOn) {
    const GangButtonCase& row = GetParam();
    game::RemoteConfigsLoader::ABTestRemoteConfig.StartRV = row.flag;
    // Kelvari gets the row's advert mode before the scene loads, so the menu already finds it when
    // it comes up. The zero delay fits the two frames stepped below, after which the button must
    // have settled.
    game::KelvariSettings settings;
    settings.dataDirectory = folder.path();
    settings.initDelay = 0.0f;
    settings.adsMode = row.adverts;
    game::Kelvari::Initialize(settings);
    game::GCM::SetCl(row.level);
    engine::SceneManager::LoadScene(content::MAIN_SCENE);
    world.StepFixed(2);
    ASSERT_NE(GeneralUIScript::Instance, nullptr);
    EXPECT_EQ(GeneralUIScript::Instance->gangModeButton->gameObject().activeInHierarchy(),
              row.shown);
}

// The second row meets all three conditions and is the only one that shows the button. Each other
// row breaks exactly one of them: level 0, no video, or the flag off. A failing row therefore
// points at the condition that was ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, GangButton,
    ::testing::Values(GangButtonCase{"FirstLevelNever", 0, true, game::AdsMode::Available, false},
                      GangButtonCase{"SecondLevelWithAVideo", 1, true, game::AdsMode::Available,
                                     true},
                      GangButtonCase{"WithoutAVideo", 4, true, game::AdsMode::None, false},
                      GangButtonCase{"WithTheFlagOff", 4, false, game::AdsMode::Available, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, GangButtonTapStartsAGangModeRunAfterTheVideo) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.StartRV = true;
    // The registry that carries the request over the reload, as the loading scene makes it.
    world.CreateGameObject("GeneralScript")->AddComponent<game::GeneralScript>();
    LoadMainScene(3);
    RecordAdverts();
    ASSERT_NE(GeneralUIScript::Instance, nullptr);
    EXPECT_FALSE(game::GCM::Instance->gangMode);
    Tap(CentreOf(Find("Menu/GangMode")));
    // These three frames have to cover the video, the request and the reload of the scene.
    world.StepFixed(3);
    EXPECT_EQ(placements, std::vector<std::string>{"GangMode"});
    // Instance is read again after the reload rather than kept from before the tap, because the
    // level has been built anew.
    ASSERT_NE(game::GCM::Instance, nullptr);
    EXPECT_TRUE(game::GCM::Instance->gangMode) << "the reloaded level is a gang level";
    EXPECT_EQ(game::GCM::cl(), 3) << "the same level";
    EXPECT_FALSE(Find("Menu/GangMode").activeSelf()) << "no second offer in a gang run";
    EXPECT_TRUE(GamePhase::InGame()) << "the menu is skipped";
    EXPECT_FALSE(game::GCM::Playing) << "the run waits for a tap";
    // The pointer belongs to the in-game canvas because the menu is skipped in this run; under the
    // menu it would be hidden along with it. The reference stays good to the end of the test, as
    // no reload follows.
    engine::Transform& pointer = *GeneralUIScript::Instance->pointer;
    EXPECT_EQ(pointer.parent(), GeneralUIScript::Instance->inGameCanvas);
    EXPECT_TRUE(pointer.gameObject().activeInHierarchy());
    Tap({270.0f, 700.0f});
    world.StepFixed(2);
    EXPECT_TRUE(game::GCM::Playing);
    EXPECT_FALSE(pointer.gameObject().activeInHierarchy());
}

} // namespace
} // namespace screens_test

namespace screens_test {
namespace {

// The single flag drives both switches: true turns BonusLevel on and BossLevel off, false the
// reverse, so exactly one panel has a reason to appear.
struct AnnouncementCase {
    const char* name;
    bool bonusFlag;
    const char* shownPanel;
    const char* hiddenPanel;
};

void PrintTo(const AnnouncementCase& row, std::ostream* out) {
    *out << row.name;
}

class Announcement : public ScreensTest, public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(Announcement, SlidesInOnTheMenuAndLeavesOnceTheRunIsOn) {
    const AnnouncementCase& row = GetParam();
    game::ABTestRemoteConfig& flags = game::RemoteConfigsLoader::ABTestRemoteConfig;
    flags.BonusLevel = row.bonusFlag;
    flags.BossLevel = !row.bonusFlag;
    // The last level of the first cycle of five.
    LoadMainScene(4);
    auto& panel =
        *Find(std::string("MenuOverlay/") + row.shownPanel).GetComponent<engine::RectTransform>();
    // Find has to reach inactive objects too, since this panel is expected to be switched off.
    engine::GameObject& other = Find(std::string("MenuOverlay/") + row.hiddenPanel);
    EXPECT_FALSE(other.activeSelf());
    // Both wait at the same place; the one not announced never moves.
    const float rest = other.GetComponent<engine::RectTransform>()->anchoredPosition().y;
    world.StepFixed(60);
    EXPECT_TRUE(panel.gameObject().activeInHierarchy());
    // The five units of slack let the slide be judged by where it ends, without tying the test to
    // its exact curve or last frame.
    EXPECT_NEAR(panel.anchoredPosition().y, GeneralUIScript::ANNOUNCE_Y, 5.0f);
    Tap({270.0f, 700.0f});
    world.StepFixed(100);
    EXPECT_NEAR(panel.anchoredPosition().y, rest, 5.0f) << "back above the top edge";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Announcement,
    ::testing::Values(AnnouncementCase{"Bonus", true, "BonusLevel", "BossLevel"},
                      AnnouncementCase{"Boss", false, "BossLevel", "BonusLevel"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens_test
