#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/device/Language.h"
#include "game/feedback/LocalizableText.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Font;
class Text;
class Transform;
} // namespace engine

namespace game {

// Puts the screens' labels into the device's language when it is one of the eleven the game
// is translated into, and writes the level number in every case.
class LocalizationScript : public engine::Component {
public:
    static constexpr int LANGUAGE_COUNT = 11;

    inline static LocalizationScript* Instance = nullptr;

    engine::Ref<engine::Transform> noAdsIntl;
    // Covers every supported script; given to every translated label.
    std::shared_ptr<engine::Font> lgExtendedFont;
    // -1 keeps the authored English.
    int languageIndex = -1;
    std::vector<engine::Ref<engine::Text>> levels;
    std::vector<std::string> levelTranslations;
    std::vector<LocalizableText> incrementals;
    std::vector<LocalizableText> settings;
    std::vector<LocalizableText> noConnection;
    std::vector<LocalizableText> leaderboard;
    std::vector<LocalizableText> completeScreen;
    std::vector<LocalizableText> failScreen;
    std::vector<LocalizableText> ingameScreen;
    // The quit question and the pause panel.
    std::vector<LocalizableText> system;
    std::vector<LocalizableText> chestRoom;
    // The main canvas's level labels, which its screen hands over before calling Localize; they
    // read "Level N" when the language is not translated.
    std::vector<engine::Ref<engine::Text>> canvasLevelTexts;

    // The language index of a system language; -1 for every untranslated one.
    static int LanguageIndexOf(engine::SystemLanguage language);

    // Makes a translatable label of `label` from the shipped table, by its group ("settings",
    // "failScreen", ...) and its English text, and adds it to that group's list.
    void Add(std::string_view group, engine::Text& label);
    std::vector<LocalizableText>* GroupNamed(std::string_view group);

    void Localize();
    void LocalizeLevels();
    void LocalizeArray(std::vector<LocalizableText>& txtArray);
    void Localize(LocalizableText& txt);

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
