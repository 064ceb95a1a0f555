/*
 * Parsing measures the number by hand and gives strtod only that much text, so the wider grammar
 * of strtod (spaces, plus sign, hexadecimal) never gets in. Printing raises the precision until
 * the text reads back as the same value, then lays the digits out in fixed or scientific form.
 * Both directions go through ReadDecimal, which adapts to the locale's decimal point. NaN,
 * infinity and zero are settled first and the sign is kept apart, so the digit search sees
 * positive finite values only.
 */
#include "engine/core/FloatText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

bool IsDigit(const char c) {
    return c >= '0' && c <= '9';
}

// The word must be given in lower case, since only the text is folded. The cast is needed because
// tolower is undefined for a negative char.
bool StartsWithWord(const std::string_view text, const std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// Length of "inf", "infinity", "nan" or "nan(chars)" at the start, 0 when none.
std::size_t SpecialLength(const std::string_view text, bool& isNan) {
    isNan = false;
    // The longer word goes first; otherwise "infinity" would match as "inf" and leave "inity"
    // unread.
    if (StartsWithWord(text, "infinity")) {
        return 8;
    }
    if (StartsWithWord(text, "inf")) {
        return 3;
    }
    if (!StartsWithWord(text, "nan")) {
        return 0;
    }
    isNan = true;
    if (text.size() > 3 && text[3] == '(') {
        std::size_t end = 4;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_')) {
            ++end;
        }
        if (end < text.size() && text[end] == ')') {
            // "nan(12)" stops with end at 6, the closing bracket, and has length 7.
            return end + 1;
        }
    }
    // An unclosed bracket is not part of the number: "nan(1" uses 3 characters and leaves "(1".
    return 3;
}

// nonZeroDigit tells a written zero from a number so small that it reads as zero. Digits of the
// exponent do not count towards it.
struct Decimal {
    std::size_t length = 0;
    bool nonZeroDigit = false;
};

// Length of the decimal number at the start (after any sign), 0 when none.
Decimal DecimalLength(const std::string_view text) {
    Decimal decimal;
    std::size_t at = 0;
    std::size_t digits = 0;
    const auto takeDigits = [&] {
        while (at < text.size() && IsDigit(text[at])) {
            decimal.nonZeroDigit = decimal.nonZeroDigit || text[at] != '0';
            ++at;
            ++digits;
        }
    };
    takeDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        takeDigits();
    }
    // "5." and ".5" both pass, but a lone "." has no digits and is no number.
    if (digits == 0) {
        return {};
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // Probed with its own index, so an exponent without digits is left unread: "2e+" has
        // length 1.
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent])) {
                ++exponent;
            }
            at = exponent;
        }
    }
    decimal.length = at;
    return decimal;
}

// strtod reads the point of the process's locale; the text always has '.'.
template <class Float = double> Float ReadDecimal(std::string text) {
    const char* point = std::localeconv()->decimal_point;
    if (point != nullptr && point[0] != '\0' && point[0] != '.' && point[1] == '\0') {
        std::replace(text.begin(), text.end(), '.', point[0]);
    }
    // A float is read by strtof, since reading a double and narrowing it rounds twice and can land
    // on a neighbouring float.
    if constexpr (std::is_same_v<Float, float>) {
        return std::strtof(text.c_str(), nullptr);
    } else {
        return std::strtod(text.c_str(), nullptr);
    }
}

struct Digits {
    std::string significant;
    int exponent = 0;
};

// The fewest significant digits that read back as the value, and the decimal exponent of
// the first: 0.0125 is {"125", -2}.
// "1.25e-2" as its digits and exponent.
Digits ParseScientific(const std::string& text) {
    const std::size_t e = text.find('e');
    Digits digits;
    // Skipping everything but digits also drops the decimal point, whatever character the locale
    // made snprintf print.
    for (std::size_t i = 0; i < e; ++i) {
        if (IsDigit(text[i])) {
            digits.significant += text[i];
        }
    }
    digits.exponent = std::atoi(text.c_str() + e + 1);
    return digits;
}

// Text for ReadDecimal, the reverse of ParseScientific: {"125", -2} gives "1.25e-2".
std::string ScientificText(const Digits& digits) {
    std::string text = digits.significant.substr(0, 1);
    if (digits.significant.size() > 1) {
        text += "." + digits.significant.substr(1);
    }
    return text + "e" + std::to_string(digits.exponent);
}

// The same count of digits one step up or down in the last; empty when the count would change.
std::string StepLastDigit(std::string significant, const int step) {
    // Carries or borrows leftwards: "129" up is "130". "999" up runs off the front and "100" down
    // becomes "099", so both give an empty string.
    for (std::size_t i = significant.size(); i-- > 0;) {
        const int digit = significant[i] - '0' + step;
        if (digit >= 0 && digit <= 9) {
            significant[i] = static_cast<char>('0' + digit);
            return significant[0] == '0' ? std::string() : significant;
        }
        significant[i] = step > 0 ? '0' : '9';
    }
    return {};
}

// The fewest significant digits that read back as the value, and the decimal exponent of
// the first: 0.0125 is {"125", -2}. Of the texts that short, the closest to the value; the
// rounded one may miss where a neighbour in its last digit reads back.
template <class Float> Digits ShortestDigits(const Float value) {
    char buffer[64];
    Digits found;
    // max_digits10 digits are enough for each value to read back, so the search ends with a match.
    // "%e" prints one digit before the point, hence precision - 1.
    for (int precision = 1; precision <= std::numeric_limits<Float>::max_digits10; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        found = ParseScientific(buffer);
        if (ReadDecimal<Float>(buffer) == value) {
            break;
        }
        const Digits rounded = found;
        bool neighbourReads = false;
        // At a power of two the next value below is nearer than the next above, so the range that
        // reads back is lopsided. The rounded text can fall just outside it while a neighbour of
        // the same length falls inside.
        for (const int step : {1, -1}) {
            Digits neighbour{StepLastDigit(rounded.significant, step), rounded.exponent};
            if (!neighbour.significant.empty() &&
                ReadDecimal<Float>(ScientificText(neighbour)) == value) {
                found = neighbour;
                neighbourReads = true;
                break;
            }
        }
        if (neighbourReads) {
            break;
        }
    }
    // The exponent belongs to the first digit, so dropping zeros at the end does not change it.
    while (found.significant.size() > 1 && found.significant.back() == '0') {
        found.significant.pop_back();
    }
    return found;
}

// Places the point by the exponent of the first digit: {"125", -2} gives "0.0125" and {"125", 1}
// gives "12.5".
std::string FixedForm(const Digits& digits) {
    const int count = static_cast<int>(digits.significant.size());
    if (digits.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-digits.exponent - 1), '0') +
               digits.significant;
    }
    // FixedText sends longer whole numbers elsewhere, so from there this branch adds no zeros.
    if (digits.exponent + 1 >= count) {
        return digits.significant +
               std::string(static_cast<std::size_t>(digits.exponent + 1 - count), '0');
    }
    const auto point = static_cast<std::size_t>(digits.exponent + 1);
    return digits.significant.substr(0, point) + "." + digits.significant.substr(point);
}

// Past its digits a whole number is written out exactly: of the texts as short as the
// shortest, the standard wants the one closest to the value.
std::string FixedText(const double magnitude, const Digits& digits) {
    if (digits.exponent + 1 > static_cast<int>(digits.significant.size())) {
        // The largest double has 309 digits before the point, so the buffer holds any of them.
        // 2^60 has the shortest digits "1152921504606847" but is written as 1152921504606846976,
        // not with three zeros at the end.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", magnitude);
        return whole;
    }
    return FixedForm(digits);
}

// The exponent has a sign and at least two digits, which counts when lengths are compared: 100000
// is "1e+05", one character shorter than its fixed form.
std::string ScientificForm(const Digits& digits) {
    std::string text = digits.significant.substr(0, 1);
    if (digits.significant.size() > 1) {
        text += "." + digits.significant.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", digits.exponent < 0 ? '-' : '+',
                  std::abs(digits.exponent));
    return text + exponent;
}

// "nan", "-inf"... for a value with no digits; empty for a finite one.
std::string SpecialText(const double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    return {};
}

} // namespace

FloatParse ParseFloatPrefix(const std::string_view text) {
    FloatParse parse;
    const bool negative = !text.empty() && text[0] == '-';
    // Only one '-' is taken off, so "--1" and "-+1" find no digits and are refused.
    const std::string_view unsigned_ = text.substr(negative ? 1 : 0);
    const double sign = negative ? -1.0 : 1.0;
    bool isNan = false;
    if (const std::size_t special = SpecialLength(unsigned_, isNan); special > 0) {
        // copysign sets the sign bit of a NaN too, which a multiplication does not promise.
        parse.value = std::copysign(isNan ? std::numeric_limits<double>::quiet_NaN()
                                          : std::numeric_limits<double>::infinity(),
                                    sign);
        parse.used = special + (negative ? 1 : 0);
        parse.error = std::errc();
        return parse;
    }
    const Decimal decimal = DecimalLength(unsigned_);
    if (decimal.length == 0) {
        return parse;
    }
    // Set before the range check, so the caller can step over a number that is out of range.
    parse.used = decimal.length + (negative ? 1 : 0);
    const double value = ReadDecimal(std::string(unsigned_.substr(0, decimal.length)));
    // strtod gives infinity or zero for these. nonZeroDigit keeps "0e5" a valid zero while
    // "1e-999" is an error.
    if (std::isinf(value) || (value == 0.0 && decimal.nonZeroDigit)) {
        parse.error = std::errc::result_out_of_range;
        return parse;
    }
    // Multiplying keeps the sign of zero, so "-0" reads as negative zero.
    parse.value = sign * value;
    parse.error = std::errc();
    return parse;
}

std::string ShortestFloatText(const double value) {
    if (std::string special = SpecialText(value); !special.empty()) {
        return special;
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0) {
        return sign + "0";
    }
    const Digits digits = ShortestDigits(std::fabs(value));
    std::string fixed = FixedText(std::fabs(value), digits);
    std::string scientific = ScientificForm(digits);
    // 0.001 ties with "1e-03" at five characters and stays fixed; 0.0001 is longer than "1e-04"
    // and goes scientific.
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string FixedFloatText(const float value) {
    if (std::string special = SpecialText(value); !special.empty()) {
        return special;
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0f) {
        return sign + "0";
    }
    // The argument stays a float, so the digits need only single out a float: 0.1f gives "0.1",
    // not "0.10000000149011612".
    const Digits digits = ShortestDigits(std::fabs(value));
    return sign + FixedText(static_cast<double>(std::fabs(value)), digits);
}

} // namespace engine
