/*
 * Converts numbers to text and back for the shop. Both parsers are strict: they accept a text only
 * when it is used up to its last character.
 */
#include "game/shop/ShopNumberText.h"

#include "engine/core/FloatText.h"

#include <charconv>
#include <cmath>

namespace game::Palvex::Shop {

std::string FormatGeneral(const double value) {
    return engine::ShortestFloatText(value);
}

std::optional<double> ParseDouble(const std::string_view text) {
    const engine::FloatParse parse = engine::ParseFloatPrefix(text);
    // A prefix parse alone would take "1.5x" as 1.5, so the used length must equal the whole.
    // Infinite and NaN values are refused too.
    if (text.empty() || parse.error != std::errc() || parse.used != text.size() ||
        !std::isfinite(parse.value)) {
        return std::nullopt;
    }
    return parse.value;
}

std::optional<int> ParseInt(const std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    // from_chars accepts no leading space or plus sign, and reports a value too large for int as
    // an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace game::Palvex::Shop
