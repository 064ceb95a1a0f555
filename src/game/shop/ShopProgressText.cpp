/*
 * Converts item progress and preselections between records and flat text in which every field is
 * followed by a separator. Reading splits the text, groups the pieces by record width and lets
 * each parser's callback check and store one group. Bad records are logged and dropped, so one
 * damaged entry does not lose the rest. The field order in each Format function must match its
 * parser, or stored progress would be misread.
 */
#include "game/shop/ShopProgressText.h"

#include "game/shop/ShopNumberText.h"

#include <spdlog/spdlog.h>

namespace game::Palvex::Shop {

namespace {

constexpr char SEPARATOR = '|';

// Keeps empty pieces, so "5|1|1|" gives four, the last one empty, and an empty text gives one. The
// pieces are views into the text and must not outlive it.
std::vector<std::string_view> Split(const std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t stop = text.find(SEPARATOR, start);
        if (stop == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
}

// Calls `read` with each record of `width` pieces; the trailing separator leaves one empty
// piece, which is no record.
template <typename Read>
void ForEachRecord(const std::string_view key, const std::string_view text, const size_t width,
                   Read read) {
    const std::vector<std::string_view> pieces = Split(text);
    // A text with no separator holds no complete record and is passed over without a warning.
    if (pieces.size() <= 1) {
        return;
    }
    for (size_t first = 0; first < pieces.size(); first += width) {
        if (pieces[first].empty()) {
            continue;
        }
        // Checked before the callback runs, because it indexes a full record from the pointer it
        // gets. For "5|1|1|7|" at width 3, the second record starts at piece 3 and would need 6
        // pieces, but there are 5.
        if (first + width > pieces.size()) {
            spdlog::warn("shop: the stored {} ends in a cut record at piece {}; it is skipped", key,
                         first);
            return;
        }
        if (!read(&pieces[first])) {
            spdlog::warn("shop: the stored {} has a record at piece {} that is not numbers; it is "
                         "skipped and the other records are kept",
                         key, first);
        }
    }
}

} // namespace

std::vector<ItemProgress> ParseItemProgress(const std::string_view text) {
    std::vector<ItemProgress> records;
    // The width of 3 must equal the number of fields the callback reads. Returning false makes
    // ForEachRecord log the record and go on.
    ForEachRecord("item progress", text, 3, [&records](const std::string_view* fields) {
        const std::optional<int> configId = ParseInt(fields[0]);
        const std::optional<double> value = ParseDouble(fields[1]);
        const std::optional<int> used = ParseInt(fields[2]);
        if (!configId || !value || !used) {
            return false;
        }
        // Only 1 means in use; any other integer is accepted and read as not in use.
        records.push_back({*configId, *value, *used == 1});
        return true;
    });
    return records;
}

std::string FormatItemProgress(const std::vector<ItemProgress>& records) {
    std::string text;
    for (const ItemProgress& record : records) {
        // Config 5 with value 2.5 and in use becomes "5|2.5|1|". The closing separator lets
        // records be joined with nothing between them.
        text += std::to_string(record.configId) + SEPARATOR + FormatGeneral(record.currentValue) +
                SEPARATOR + (record.isUsed ? '1' : '0') + SEPARATOR;
    }
    return text;
}

std::vector<PreSelectedItemData> ParsePreselectedItems(const std::string_view text) {
    std::vector<PreSelectedItemData> records;
    // Two fields make a record here, so "2|14|" is page 2 with item 14.
    ForEachRecord("preselected items", text, 2, [&records](const std::string_view* fields) {
        const std::optional<int> pageId = ParseInt(fields[0]);
        const std::optional<int> itemId = ParseInt(fields[1]);
        if (!pageId || !itemId) {
            return false;
        }
        records.push_back({*pageId, *itemId});
        return true;
    });
    return records;
}

std::string FormatPreselectedItems(const std::vector<PreSelectedItemData>& records) {
    std::string text;
    for (const PreSelectedItemData& record : records) {
        text +=
            std::to_string(record.pageId) + SEPARATOR + std::to_string(record.itemId) + SEPARATOR;
    }
    return text;
}

} // namespace game::Palvex::Shop
