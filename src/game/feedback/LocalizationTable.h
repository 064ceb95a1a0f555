#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The translations of the screens' English labels, grouped by screen, one string per language
// index, and the word for "level" per language index.
class LocalizationTable {
public:
    // A missing or malformed file is logged and gives an empty table, which leaves every label
    // in English.
    static LocalizationTable Load(const std::filesystem::path& file);
    // The table shipped in assets/data, read once.
    static const LocalizationTable& Shipped();

    const std::vector<std::string>& levelWords() const { return levelWords_; }
    // Empty for a label the group does not know.
    std::vector<std::string> TranslationsOf(std::string_view group, std::string_view english) const;
    // The English labels of one group, sorted.
    std::vector<std::string> LabelsOf(std::string_view group) const;

private:
    struct Label {
        std::string english;
        std::vector<std::string> translations;
    };

    std::vector<std::string> levelWords_;
    std::map<std::string, std::vector<Label>, std::less<>> groups_;
};

} // namespace game
