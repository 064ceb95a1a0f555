/*
 * Replaces the English text of registered labels with the device language's. Awake picks the
 * language index and fills in the font and level words, Add looks a label up in the shipped table
 * and files it in a group's list, and Localize writes the level labels first and then the groups.
 * The order matters: Add uses the label's current text as the lookup key, so it has to run while
 * that text is still the English one, and Localize reaches just the labels added before it.
 */
#include "game/feedback/LocalizationScript.h"

#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "game/core/GCM.h"
#include "game/feedback/LocalizationTable.h"

#include <spdlog/spdlog.h>

namespace game {

namespace {

using engine::SystemLanguage;

constexpr const char* ENGLISH_LEVEL = "Level ";

// One above GCM::cl(), so a value of 0 is shown as "1".
std::string LevelNumber() {
    return std::to_string(GCM::cl() + 1);
}

} // namespace

// Each index is a position in every translation list and in levelTranslations. Changing or
// reordering a number here means reordering the lists in the JSON file the same way, or labels
// come out in the wrong language.
int LocalizationScript::LanguageIndexOf(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::French:
        return 0;
    case SystemLanguage::Japanese:
        return 1;
    case SystemLanguage::ChineseSimplified:
        return 2;
    case SystemLanguage::ChineseTraditional:
        return 3;
    case SystemLanguage::Korean:
        return 4;
    case SystemLanguage::Indonesian:
        return 5;
    case SystemLanguage::German:
        return 6;
    case SystemLanguage::Spanish:
        return 7;
    case SystemLanguage::Italian:
        return 8;
    case SystemLanguage::Portuguese:
        return 9;
    case SystemLanguage::Russian:
        return 10;
    default:
        return -1;
    }
}

void LocalizationScript::Awake() {
    Instance = this;
    languageIndex = LanguageIndexOf(engine::Device::systemLanguage().language);
    // A font or level words set before Awake are kept; these two steps fill in just what is still
    // empty.
    if (!lgExtendedFont) {
        lgExtendedFont = engine::Font::Default();
    }
    if (levelTranslations.empty()) {
        levelTranslations = LocalizationTable::Shipped().levelWords();
    }
}

void LocalizationScript::OnDestroy() {
    // Another instance may have taken over Instance since this one's Awake, and clearing it then
    // would cut off the live one.
    if (Instance == this) {
        Instance = nullptr;
    }
}

std::vector<LocalizableText>* LocalizationScript::GroupNamed(std::string_view group) {
    if (group == "incrementals") {
        return &incrementals;
    }
    if (group == "settings") {
        return &settings;
    }
    if (group == "noConnection") {
        return &noConnection;
    }
    if (group == "leaderboard") {
        return &leaderboard;
    }
    if (group == "completeScreen") {
        return &completeScreen;
    }
    if (group == "failScreen") {
        return &failScreen;
    }
    if (group == "ingameScreen") {
        return &ingameScreen;
    }
    if (group == "system") {
        return &system;
    }
    if (group == "chestRoom") {
        return &chestRoom;
    }
    return nullptr;
}

void LocalizationScript::Add(std::string_view group, engine::Text& label) {
    std::vector<LocalizableText>* into = GroupNamed(group);
    if (into == nullptr) {
        spdlog::warn("no translatable screen '{}'; '{}' stays in English", group, label.text());
        return;
    }
    std::vector<std::string> translations =
        LocalizationTable::Shipped().TranslationsOf(group, label.text());
    if (translations.empty()) {
        spdlog::warn("no translations of '{}' on screen '{}'; it stays in English", label.text(),
                     group);
    }
    // The label is added even when its list is empty. Localize(txt) finds the index outside an
    // empty list and leaves both text and font alone.
    into->push_back({&label, std::move(translations)});
}

void LocalizationScript::Localize() {
    // Runs before the language check because the level number has to be written for English
    // players too.
    LocalizeLevels();
    if (languageIndex < 0) {
        return;
    }
    LocalizeArray(incrementals);
    LocalizeArray(settings);
    LocalizeArray(noConnection);
    LocalizeArray(leaderboard);
    LocalizeArray(completeScreen);
    LocalizeArray(failScreen);
    LocalizeArray(ingameScreen);
    LocalizeArray(system);
    LocalizeArray(chestRoom);
}

void LocalizationScript::LocalizeLevels() {
    const std::string number = LevelNumber();
    // An untranslated language writes canvasLevelTexts and leaves `levels` alone; a translated one
    // does the reverse.
    if (languageIndex < 0) {
        for (const engine::Ref<engine::Text>& label : canvasLevelTexts) {
            if (label) {
                label->SetText(ENGLISH_LEVEL + number);
            }
        }
        return;
    }
    // The word list can be shorter than the language count: with 8 words, index 10 has none, and
    // its labels get the English word with the number.
    const bool translated = languageIndex < static_cast<int>(levelTranslations.size());
    if (!translated) {
        spdlog::warn("no word for 'level' in language {}; level labels stay in English",
                     languageIndex);
    }
    for (const engine::Ref<engine::Text>& label : levels) {
        if (!label) {
            continue;
        }
        if (translated) {
            label->font = lgExtendedFont;
            label->SetText(levelTranslations[languageIndex] + " " + number);
        } else {
            label->SetText(ENGLISH_LEVEL + number);
        }
    }
}

void LocalizationScript::LocalizeArray(std::vector<LocalizableText>& txtArray) {
    for (LocalizableText& txt : txtArray) {
        Localize(txt);
    }
}

void LocalizationScript::Localize(LocalizableText& txt) {
    // A list may end before this language's index, so the size is checked for each label. The test
    // comes before the font change, so a label that stays in English also keeps its own font.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(txt.translations.size()) ||
        !txt.textLabel) {
        return;
    }
    txt.textLabel->font = lgExtendedFont;
    txt.textLabel->SetText(txt.translations[languageIndex]);
}

} // namespace game
