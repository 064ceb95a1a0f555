/*
 * Checks how the game picks its language, how labels are rewritten for it, and that the shipped
 * translation table is complete. The device language is set before the script component is
 * created, and tests then fill the script's label lists and call Localize. The device
 * configuration is global, so both fixtures reset it when a test ends. Labels without a usable
 * translation must keep both their English text and their own font, and the font is how the tests
 * tell whether a label was touched.
 */
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "game/core/GCM.h"
#include "game/feedback/FeedbackFixture.h"
#include "game/feedback/LocalizationScript.h"
#include "game/feedback/LocalizationTable.h"

#include <string>
#include <vector>

namespace {

using engine::SystemLanguage;
using feedback_test::FeedbackTest;
using game::LocalizationScript;

struct LanguageCase {
    const char* language;
    // Position of the language in a translation list, or -1 when there is no translation and the
    // game stays in English.
    int index;
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {
protected:
    // Without this reset the next test would inherit this case's language.
    ~LanguageChoice() override { engine::Device::Configure({}); }
};

TEST_P(LanguageChoice, ComesFromTheDeviceLanguage) {
    engine::Device::Configure({.language = GetParam().language});
    engine::World world;
    auto* script = world.CreateGameObject("Localization")->AddComponent<LocalizationScript>();
    // Read with no frame stepped, so the index has to be set as soon as the component is added.
    EXPECT_EQ(script->languageIndex, GetParam().index);
}

// Codes come with and without a region. The region matters for Chinese: zh and zh_CN give 2, zh_TW
// gives 3. English, Dutch and Swedish give -1.
INSTANTIATE_TEST_SUITE_P(Localization, LanguageChoice,
                         ::testing::Values(LanguageCase{"fr_FR", 0}, LanguageCase{"ja", 1},
                                           LanguageCase{"zh_CN", 2}, LanguageCase{"zh", 2},
                                           LanguageCase{"zh_TW", 3}, LanguageCase{"ko_KR", 4},
                                           LanguageCase{"id_ID", 5}, LanguageCase{"de_DE", 6},
                                           LanguageCase{"es", 7}, LanguageCase{"it_IT", 8},
                                           LanguageCase{"pt_BR", 9}, LanguageCase{"ru", 10},
                                           LanguageCase{"en_US", -1}, LanguageCase{"nl_NL", -1},
                                           LanguageCase{"sv", -1}));

class Localizing : public FeedbackTest {
protected:
    // Runs before the base destructor, which then puts the desktop platform back.
    ~Localizing() override { engine::Device::Configure({}); }

    // The world owns the label, so the reference holds for the length of the test. The text given
    // is what must still be there if the label is not translated.
    engine::Text& Label(const std::string& english) {
        auto* text = world.CreateGameObject(english)->AddComponent<engine::Text>();
        text->SetText(english);
        return *text;
    }

    // With an extended font of its own, so a label shows which font it was given.
    LocalizationScript& Script(const char* language) {
        // Has to come before AddComponent, which is when the script takes its language index.
        engine::Device::Configure({.language = language});
        auto* script = world.CreateGameObject("Localization")->AddComponent<LocalizationScript>();
        script->lgExtendedFont =
            std::make_shared<engine::Font>(std::vector<engine::FontSource>{{"DejaVuSans.ttf"}});
        return *script;
    }
};

TEST_F(Localizing, DutchKeepsEnglishAndNumbersTheLevel) {
    // Levels count from zero inside the game and from one on screen, so 4 is shown as "Level 5".
    game::GCM::SetCl(4);
    LocalizationScript& script = Script("nl_NL");
    engine::Text& canvasLevel = Label("Level");
    engine::Text& translatedLevel = Label("Level");
    engine::Text& retry = Label("RETRY");
    script.canvasLevelTexts = {&canvasLevel};
    script.levels = {&translatedLevel};
    script.Add("noConnection", retry);
    script.Localize();
    EXPECT_EQ(canvasLevel.text(), "Level 5");
    EXPECT_EQ(retry.text(), "RETRY");
    EXPECT_NE(retry.font, script.lgExtendedFont);
    // The two lists differ in English: canvasLevelTexts still get their number, while levels are
    // left as they were.
    EXPECT_EQ(translatedLevel.text(), "Level");
}

TEST_F(Localizing, TranslatedLanguageUsesTheExtendedFontAndItsWordForLevel) {
    game::GCM::SetCl(4);
    LocalizationScript& script = Script("de_DE");
    engine::Text& level = Label("Level");
    engine::Text& retry = Label("RETRY");
    script.levels = {&level};
    script.Add("noConnection", retry);
    script.Localize();
    // The German word is "Level" as well, so the text alone could not show that the translated
    // path ran; the font on the next line does.
    EXPECT_EQ(level.text(), "Level 5");
    EXPECT_EQ(level.font, script.lgExtendedFont);
    EXPECT_EQ(retry.text(), "ERNEUT VERSUCHEN");
    EXPECT_EQ(retry.font, script.lgExtendedFont);
}

TEST_F(Localizing, ShortTranslationListStaysEnglishWhileOthersAreTranslated) {
    LocalizationScript& script = Script("ru_RU");
    engine::Text& partial = Label("BRAND NEW");
    engine::Text& full = Label("SETTINGS");
    // Russian has index 10 and needs an eleventh entry, but this list has two. The label must be
    // left alone rather than read past the end or given another language.
    script.settings.push_back({&partial, {"NOUVEAU", "新しい"}});
    // Goes through the same Localize call as the short list, so one incomplete label must not stop
    // the rest.
    script.Add("settings", full);
    script.Localize();
    EXPECT_EQ(partial.text(), "BRAND NEW");
    EXPECT_NE(partial.font, script.lgExtendedFont);
    EXPECT_EQ(full.text(), "НАСТРОЙКИ");
    EXPECT_EQ(full.font, script.lgExtendedFont);
}

TEST_F(Localizing, MissingTranslationFileLeavesEverythingInEnglish) {
    // Loading must not fail on a missing file: it gives a table that answers each query with an
    // empty list.
    const game::LocalizationTable table =
        game::LocalizationTable::Load(folder.path() / "absent.json");
    EXPECT_TRUE(table.levelWords().empty());
    EXPECT_TRUE(table.TranslationsOf("settings", "SETTINGS").empty());
    // The JSON breaks off right after a group name, and not even that group may show up half read.
    const game::LocalizationTable broken =
        game::LocalizationTable::Load(folder.Write("broken.json", "{\"groups\": {\"settings\""));
    EXPECT_TRUE(broken.LabelsOf("settings").empty());
}

// Every shipped label is translated into every language, in glyphs the game's fonts have.
TEST(ShippedTranslations, CoverEveryLanguageInDrawableText) {
    const game::LocalizationTable& table = game::LocalizationTable::Shipped();
    ASSERT_EQ(table.levelWords().size(), size_t{LocalizationScript::LANGUAGE_COUNT});
    // Kept by hand: a group added to the table is covered only once its name is listed here. A
    // misspelt or emptied group is caught by the check that its labels are not empty.
    const char* groups[] = {"incrementals", "settings",       "noConnection",
                            "leaderboard",  "completeScreen", "failScreen",
                            "ingameScreen", "system",         "chestRoom"};
    engine::World world;
    // One text object is reused for all strings; SetText replaces the previous one before the
    // glyphs are counted.
    auto* probe = world.CreateGameObject("Probe")->AddComponent<engine::Text>();
    probe->font = engine::Font::Default();
    for (const char* group : groups) {
        const std::vector<std::string> labels = table.LabelsOf(group);
        EXPECT_FALSE(labels.empty()) << group;
        for (const std::string& english : labels) {
            const std::vector<std::string> translations = table.TranslationsOf(group, english);
            // An incomplete list ends the test at that label, while the EXPECTs below let it go on
            // and report each bad string.
            ASSERT_EQ(translations.size(), size_t{LocalizationScript::LANGUAGE_COUNT})
                << group << " / " << english;
            for (const std::string& translation : translations) {
                EXPECT_FALSE(translation.empty()) << english;
                probe->SetText(translation);
                EXPECT_EQ(probe->missingGlyphs(), 0) << translation;
            }
        }
    }
}

} // namespace
