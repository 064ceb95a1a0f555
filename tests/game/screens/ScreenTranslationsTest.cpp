/*
 * Checks the label lists that the loaded main scene gives to the localization: each entry needs a
 * live label and one translation per language, and a set of known captions must be among them.
 */
#include "ScreensFixture.h"
#include "engine/ui/Text.h"
#include "game/feedback/LocalizationScript.h"

namespace screens_test {
namespace {

using ScreenTranslations = ScreensTest;

// A label handed over without its translations would stay English in every language.
TEST_F(ScreenTranslations, EveryLabelTheScreensHandOverIsTranslatedIntoEveryLanguage) {
    LoadMainScene(0);
    game::LocalizationScript* localization = game::LocalizationScript::Instance;
    ASSERT_NE(localization, nullptr);
    const std::vector<game::LocalizableText>* groups[] = {
        &localization->settings,   &localization->noConnection, &localization->completeScreen,
        &localization->failScreen, &localization->ingameScreen, &localization->system};
    std::vector<std::string> handedOver;
    for (const std::vector<game::LocalizableText>* group : groups) {
        for (const game::LocalizableText& entry : *group) {
            const engine::Text* label = entry.textLabel.Get();
            // Fatal, because the label is dereferenced right below.
            ASSERT_NE(label, nullptr);
            handedOver.push_back(label->text());
            // Compares the number of translations only; their wording is not looked at.
            EXPECT_EQ(entry.translations.size(), size_t{game::LocalizationScript::LANGUAGE_COUNT})
                << "'" << label->text() << "'";
        }
    }
    // The loop above sees only labels that were handed over, so a forgotten one would pass it
    // unnoticed. These captions are searched for by name to catch that.
    for (const char* expected :
         {"FREEZE", "FROZEN!", "TAP TO CONTINUE", "GANG MODE", "BOSS LEVEL", "BONUS LEVEL",
          "REVIVE", "SKIP LEVEL", "NO, THANKS", "CLAIM", "Quit?", "PAUSED", "RESUME"}) {
        EXPECT_NE(std::find(handedOver.begin(), handedOver.end(), expected), handedOver.end())
            << "'" << expected << "' is not handed to the localization";
    }
}

} // namespace
} // namespace screens_test
