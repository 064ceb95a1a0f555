/*
 * Follows the stored settings in both directions: taps on the settings card must change the
 * preference, the off mark and the live GCM flag together, and values stored before a load must be
 * in force after it. The last suite goes one step further and checks that sound and haptics really
 * fall silent at the end of a level. Preferences and the adverts mode have to be set before
 * LoadMainScene, which starts the SDK and builds the scene.
 */
#include "ScreensFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "game/feedback/FX.h"
#include "game/level/LevelScript.h"

namespace screens_test {
namespace {

struct ToggleCase {
    const char* name;
    const char* key;
    // Index of the switch among the card's rows.
    int row;
    // Pointers to members let one test body serve each switch: the row names the mark and the
    // flag, and the test applies them to the live instances.
    engine::Ref<engine::GameObject> game::CanvasScript::*offMark;
    bool game::GCM::*flag;
};

void PrintTo(const ToggleCase& row, std::ostream* out) {
    *out << row.name;
}

class SettingsToggle : public ScreensTest, public ::testing::WithParamInterface<ToggleCase> {
protected:
    engine::GameObject& Switch(const int row) {
        engine::Transform& card = Find("Settings/Card").transform();
        int seen = 0;
        for (int i = 0; i < card.childCount(); ++i) {
            engine::GameObject& child = card.GetChild(i)->gameObject();
            // `seen` grows only for children named "Switch", because the name test short-circuits.
            // For row 1 the first switch compares 0 with 1 and moves on, and the second compares 1
            // with 1 and is returned.
            if (child.name == "Switch" && seen++ == row) {
                return child;
            }
        }
        // A non-fatal failure, as this function must return a reference. The card stands in so the
        // test can go on and report.
        ADD_FAILURE() << "no switch " << row;
        return card.gameObject();
    }
};

TEST_P(SettingsToggle, StoresTheSettingShowsTheMarkAndAppliesIt) {
    const ToggleCase& row = GetParam();
    game::CanvasScript& flow = LoadMainScene(0);
    Tap(CentreOf(Find("Menu/SettingsButton")));
    ASSERT_TRUE(Find("Settings").activeSelf());
    engine::GameObject& mark = *(flow.*row.offMark);
    EXPECT_FALSE(mark.activeSelf());

    Tap(CentreOf(Switch(row.row)));
    // The fallback is 1, so reading 0 proves that the tap really stored a value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(row.key, 1), 0);
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_FALSE(game::GCM::Instance->*row.flag);
    EXPECT_FALSE(game::GCM::Playing) << "a tap in the settings is not a run start";

    // The second tap must undo the first on the same three places.
    Tap(CentreOf(Switch(row.row)));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(row.key, 1), 1);
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_TRUE(game::GCM::Instance->*row.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsToggle,
    ::testing::Values(ToggleCase{"Sound", "Sound", 0, &game::CanvasScript::soundOff,
                                 &game::GCM::HasAudio},
                      ToggleCase{"Haptics", "Haptic", 1, &game::CanvasScript::hapticsOff,
                                 &game::GCM::HasHaptics}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, StoredSettingsApplyAtTheNextLoad) {
    engine::PlayerPrefs::SetInt("Sound", 0);
    // "Haptic" is left unset on purpose, to show that a missing key counts as on.
    engine::PlayerPrefs::SetInt("Value", 0);
    game::CanvasScript& flow = LoadMainScene(0);
    EXPECT_FALSE(game::GCM::Instance->HasAudio);
    EXPECT_TRUE(game::GCM::Instance->HasHaptics);
    EXPECT_TRUE(flow.soundOff->activeSelf());
    // The first child of the Value switch acts as its off mark: shown for a stored 0, hidden again
    // once 1 is stored.
    EXPECT_TRUE(Find("Settings/Value").transform().GetChild(0)->gameObject().activeSelf());
    flow.GetSetValue(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Value", 1), 1);
    EXPECT_FALSE(Find("Settings/Value").transform().GetChild(0)->gameObject().activeSelf());
}

struct StoredFeedbackCase {
    const char* name;
    int stored;
    bool feedback;
};

void PrintTo(const StoredFeedbackCase& row, std::ostream* out) {
    *out << row.name;
}

class StoredFeedback : public ScreensTest,
                       public ::testing::WithParamInterface<StoredFeedbackCase> {
protected:
    // Searches the audio sources beside the main one for the star clip. It compares the assigned
    // clip and does not ask whether the source is still playing.
    static bool StarSoundPlayed() {
        const game::FX* fx = game::FX::Instance;
        // ASSERT macros need a void function, so the null check is repeated by hand below to avoid
        // the dereference.
        EXPECT_NE(fx, nullptr);
        if (fx == nullptr || !fx->mainSource.parent) {
            return false;
        }
        for (const engine::Transform* voice : fx->mainSource.parent->children()) {
            const auto* source = voice->gameObject().GetComponent<engine::AudioSource>();
            if (source != nullptr && source->clip == fx->leaderboardPositive) {
                return true;
            }
        }
        return false;
    }
};

// The stars of the ending pulse and chime through the feedback facades, which the stored
// settings silence.
TEST_P(StoredFeedback, EndingStarsPulseAndChimeOnlyWhileTheSettingsAreOn) {
    const StoredFeedbackCase& row = GetParam();
    engine::PlayerPrefs::SetInt("Sound", row.stored);
    engine::PlayerPrefs::SetInt("Haptic", row.stored);
    // Read when LoadMainScene starts the SDK, so a later change would have no effect on this
    // scene.
    adsMode = game::AdsMode::None;
    game::CanvasScript& flow = LoadMainScene(3);
    ASSERT_NE(game::LevelScript::Instance, nullptr);
    // Gives the ending a result without playing the level: 20 slaps of 21 pedestrians, about 95
    // percent.
    game::LevelScript::Instance->totalPedCount = 21;
    game::LevelScript::Instance->totalSlapCount = 20;
    // Drops whatever was recorded up to here, so the counts below belong to the ending alone.
    engine::Haptics::recorder().Clear();
    flow.CompleteGame();
    world.StepFixed(60);
    EXPECT_EQ(engine::Haptics::recorder().Count(engine::HapticType::LightImpact) > 0, row.feedback);
    // Stricter than the line above for the off case: no haptic event of any type may be recorded.
    EXPECT_EQ(engine::Haptics::recorder().events().empty(), !row.feedback);
    EXPECT_EQ(StarSoundPlayed(), row.feedback);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredFeedback,
                         ::testing::Values(StoredFeedbackCase{"On", 1, true},
                                           StoredFeedbackCase{"Off", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens_test
