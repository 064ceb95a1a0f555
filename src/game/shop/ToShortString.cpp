/*
 * Shortens a number to its first three digits, a decimal point where needed, and a suffix for its
 * power of a thousand.
 */
#include "game/shop/ToShortString.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace game::Palvex::Shop {

namespace {

// The thousands' suffixes; 15 and 16 come back at 29 and 30.
constexpr std::array<std::string_view, 41> SUFFIXES{
    "",  "k", "m", "b", "t", "q", "Q", "u", "U", "s", "S", "p", "P", "o",
    "O", "n", "N", "d", "D", "g", "G", "h", "H", "l", "L", "i", "I", "j",
    "J", "n", "N", "c", "C", "x", "X", "w", "W", "y", "Y", "z", "Z"};
constexpr size_t LETTERS = 26;

// Past the table, two letters count on from "aa": index 41 gives "aa", 42 "ab" and 67 "ba".
std::string Suffix(const size_t index) {
    if (index < SUFFIXES.size()) {
        return std::string(SUFFIXES[index]);
    }
    const size_t past = index - SUFFIXES.size();
    return {static_cast<char>('a' + past / LETTERS % LETTERS),
            static_cast<char>('a' + past % LETTERS)};
}

// The rounded whole number's digits, exact for every double.
std::string WholeDigits(const double value) {
    const double rounded = std::nearbyint(value);
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.0f", rounded);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : "0";
}

} // namespace

std::string ToShortString(const double value) {
    if (std::isnan(value) || value < 1.0) {
        return "0";
    }
    if (std::isinf(value)) {
        return "Inf";
    }
    // Rounding comes before the length test, so 999.6 becomes "1000" and shows as 1.00k.
    const std::string digits = WholeDigits(value);
    if (digits.size() < 4) {
        return digits;
    }
    const size_t count = digits.size();
    // Further digits are cut, not rounded: 1999 gives 1.99k. The remainder of count by 3 places
    // the point, so 12500 gives 12.5k, while 150000 needs none and gives 150k.
    std::string result = digits.substr(0, 3);
    if (count % 3 != 0) {
        result.insert(count % 3, ".");
    }
    return result + Suffix((count - 1) / 3);
}

} // namespace game::Palvex::Shop
