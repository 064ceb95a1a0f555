/*
 * Turns free text, locale strings and enum values into Language records, using one table of codes
 * and names and a small list of aliases. ParseLanguage tries the C locale, then full English
 * names, then hands the text to FromLocale, which splits it into lower-case parts and looks up the
 * first. Matches that yield only an enum value go through LanguageOf, so code and name always come
 * from the table.
 */
#include "engine/device/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace engine {

namespace {

struct Entry {
    SystemLanguage language;
    const char* code;
    const char* name;
};

// Codes are compared with lower-cased text that has been cut at '-' and '_'. The "zh-Hant" entry
// therefore cannot match by code and is reached through its enum value or its name.
constexpr std::array<Entry, 42> LANGUAGES{{
    {SystemLanguage::Afrikaans, "af", "Afrikaans"},
    {SystemLanguage::Arabic, "ar", "Arabic"},
    {SystemLanguage::Basque, "eu", "Basque"},
    {SystemLanguage::Belarusian, "be", "Belarusian"},
    {SystemLanguage::Bulgarian, "bg", "Bulgarian"},
    {SystemLanguage::Catalan, "ca", "Catalan"},
    {SystemLanguage::ChineseSimplified, "zh", "Chinese (Simplified)"},
    {SystemLanguage::ChineseTraditional, "zh-Hant", "Chinese (Traditional)"},
    {SystemLanguage::Czech, "cs", "Czech"},
    {SystemLanguage::Danish, "da", "Danish"},
    {SystemLanguage::Dutch, "nl", "Dutch"},
    {SystemLanguage::English, "en", "English"},
    {SystemLanguage::Estonian, "et", "Estonian"},
    {SystemLanguage::Faroese, "fo", "Faroese"},
    {SystemLanguage::Finnish, "fi", "Finnish"},
    {SystemLanguage::French, "fr", "French"},
    {SystemLanguage::German, "de", "German"},
    {SystemLanguage::Greek, "el", "Greek"},
    {SystemLanguage::Hebrew, "he", "Hebrew"},
    {SystemLanguage::Hindi, "hi", "Hindi"},
    {SystemLanguage::Hungarian, "hu", "Hungarian"},
    {SystemLanguage::Icelandic, "is", "Icelandic"},
    {SystemLanguage::Indonesian, "id", "Indonesian"},
    {SystemLanguage::Italian, "it", "Italian"},
    {SystemLanguage::Japanese, "ja", "Japanese"},
    {SystemLanguage::Korean, "ko", "Korean"},
    {SystemLanguage::Latvian, "lv", "Latvian"},
    {SystemLanguage::Lithuanian, "lt", "Lithuanian"},
    {SystemLanguage::Norwegian, "no", "Norwegian"},
    {SystemLanguage::Polish, "pl", "Polish"},
    {SystemLanguage::Portuguese, "pt", "Portuguese"},
    {SystemLanguage::Romanian, "ro", "Romanian"},
    {SystemLanguage::Russian, "ru", "Russian"},
    {SystemLanguage::SerboCroatian, "sh", "Serbo-Croatian"},
    {SystemLanguage::Slovak, "sk", "Slovak"},
    {SystemLanguage::Slovenian, "sl", "Slovenian"},
    {SystemLanguage::Spanish, "es", "Spanish"},
    {SystemLanguage::Swedish, "sv", "Swedish"},
    {SystemLanguage::Thai, "th", "Thai"},
    {SystemLanguage::Turkish, "tr", "Turkish"},
    {SystemLanguage::Ukrainian, "uk", "Ukrainian"},
    {SystemLanguage::Vietnamese, "vi", "Vietnamese"},
}};

// Codes that name a language of the table under another or an older code.
struct Alias {
    const char* code;
    SystemLanguage language;
};

// An alias gives the table's code, not its own: "nb_NO" comes back as Norwegian with code "no".
constexpr Alias ALIASES[] = {
    {"iw", SystemLanguage::Hebrew},        {"in", SystemLanguage::Indonesian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

Language From(const Entry& entry) {
    return {entry.language, entry.code, entry.name};
}

// "zh_TW.UTF-8@x" → {"zh", "tw"}: the parts before any encoding or modifier.
std::vector<std::string> LocaleParts(std::string_view locale) {
    // npos is the largest size_t, so min picks whichever mark comes first, and stays npos when
    // neither occurs, which keeps the whole text.
    const size_t end = std::min(locale.find('.'), locale.find('@'));
    const std::string_view tag = locale.substr(0, end);
    std::vector<std::string> parts;
    size_t start = 0;
    // With <= the loop also runs once for an empty tag, so the result has at least one part,
    // possibly empty. FromLocale's front() and WantsTraditional's begin() + 1 rely on that.
    while (start <= tag.size()) {
        const size_t next = std::min(tag.find('_', start), tag.find('-', start));
        // When no separator is left, next - start is a huge count, which substr cuts down to the
        // rest of the tag.
        parts.push_back(Lower(tag.substr(start, next - start)));
        if (next == std::string_view::npos) {
            break;
        }
        start = next + 1;
    }
    return parts;
}

bool AllLetters(const std::string& text) {
    // all_of is true for an empty range, so the empty string is ruled out separately.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// Traditional characters are written in Taiwan, Hong Kong and Macau, or when asked for.
bool WantsTraditional(const std::vector<std::string>& parts) {
    // Skips the language code and looks only at script and region: {"zh", "hant", "tw"} matches on
    // "hant", while {"zh", "cn"} has no match.
    return std::any_of(parts.begin() + 1, parts.end(), [](const std::string& part) {
        return part == "hant" || part == "tw" || part == "hk" || part == "mo";
    });
}

std::optional<Language> FromLocale(std::string_view text) {
    const std::vector<std::string> parts = LocaleParts(text);
    const std::string& code = parts.front();
    // Language codes have two or three letters. Longer words that matched no name, such as
    // "klingon", are rejected here instead of being reported as unknown codes.
    if (code.size() < 2 || code.size() > 3 || !AllLetters(code)) {
        return std::nullopt;
    }
    // Must come before the table search, where "zh" would match the simplified entry whatever the
    // region.
    if (code == "zh") {
        return LanguageOf(WantsTraditional(parts) ? SystemLanguage::ChineseTraditional
                                                  : SystemLanguage::ChineseSimplified);
    }
    for (const Entry& entry : LANGUAGES) {
        if (code == entry.code) {
            return From(entry);
        }
    }
    for (const Alias& alias : ALIASES) {
        if (code == alias.code) {
            return LanguageOf(alias.language);
        }
    }
    // A well-formed code found nowhere is kept for the caller: "cy_GB" gives Unknown with code
    // "cy".
    return Language{SystemLanguage::Unknown, code, "Unknown"};
}

} // namespace

Language LanguageOf(SystemLanguage language) {
    for (const Entry& entry : LANGUAGES) {
        if (entry.language == language) {
            return From(entry);
        }
    }
    // Reached for Unknown, which has no table entry; the default Language has an empty code and
    // the name "Unknown".
    return {};
}

std::optional<Language> ParseLanguage(std::string_view text) {
    const std::string lower = Lower(text);
    if (lower.empty()) {
        return std::nullopt;
    }
    // The C locale's messages are English.
    if (lower == "c" || lower == "posix" || lower.rfind("c.", 0) == 0) {
        // Needs its own case because "c" is too short for FromLocale and "posix" too long. The
        // prefix test covers forms such as "C.UTF-8".
        return LanguageOf(SystemLanguage::English);
    }
    // Names are compared whole and before any splitting, so "Serbo-Croatian" is not cut at its
    // hyphen.
    for (const Entry& entry : LANGUAGES) {
        if (lower == Lower(entry.name)) {
            return From(entry);
        }
    }
    // Both Chinese names in the table carry a bracketed script, so the bare word needs a rule of
    // its own.
    if (lower == "chinese") {
        return LanguageOf(SystemLanguage::ChineseSimplified);
    }
    return FromLocale(text);
}

} // namespace engine
