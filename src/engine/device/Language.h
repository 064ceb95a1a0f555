#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The languages a phone can report.
enum class SystemLanguage {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// A language as an enum, a short code ("en", "ja", "zh", "zh-Hant") and an English name.
struct Language {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string code;
    std::string name = "Unknown";

    bool operator==(const Language&) const = default;
};

// Reads a locale ("pt_BR.UTF-8", "zh-Hant-TW", "C"), a code ("ja") or a name ("Japanese").
// A well-formed code the table does not know gives Unknown with that code; text that is no
// language at all gives nothing.
std::optional<Language> ParseLanguage(std::string_view text);
Language LanguageOf(SystemLanguage language);

} // namespace engine
