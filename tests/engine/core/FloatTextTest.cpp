/*
 * Compares the engine's float parsing and printing with std::from_chars and std::to_chars. Fixed
 * tables cover the awkward inputs, and a seeded random run covers bit patterns from the whole
 * range. Parsing checks go through ExpectSameParse, which compares error, length and value in that
 * order. One test switches the process to a decimal-comma locale, because text must keep its point
 * there too.
 */
#include "engine/core/FloatText.h"

#include "support/TempFolder.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// The helpers stand in for the standard library's float conversions where a build lacks them;
// here, where it has them, they must give the same answers.
namespace {

// The outcome of from_chars in the shape of the engine's result: the value, the number of
// characters consumed and the error.
struct StandardParse {
    double value = 0.0;
    std::size_t used = 0;
    std::errc error = std::errc();
};

// The general format takes plain and exponent notation but not hex, so "0x1p3" parses as 0 with
// one character used.
StandardParse ParseWithStandard(const std::string& text) {
    StandardParse parse;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), parse.value,
                                               std::chars_format::general);
    parse.used = static_cast<std::size_t>(stop - text.data());
    parse.error = error;
    return parse;
}

// Compares only what each outcome defines. With no number found, the error is all that counts. Out
// of range, the length must match too, but from_chars leaves its value untouched, so that is not
// compared.
void ExpectSameParse(const std::string& text) {
    const StandardParse expected = ParseWithStandard(text);
    const engine::FloatParse parsed = engine::ParseFloatPrefix(text);
    EXPECT_EQ(parsed.error, expected.error) << '"' << text << '"';
    if (expected.error == std::errc::invalid_argument) {
        return;
    }
    EXPECT_EQ(parsed.used, expected.used) << '"' << text << '"';
    if (expected.error != std::errc()) {
        return;
    }
    // NaN is unequal even to itself, so being NaN is enough here, whatever its sign or payload.
    if (std::isnan(expected.value)) {
        EXPECT_TRUE(std::isnan(parsed.value)) << '"' << text << '"';
    } else {
        // Comparing bits tells -0 from 0, which == would treat as equal, and allows no rounding
        // difference at all.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed.value),
                  std::bit_cast<std::uint64_t>(expected.value))
            << '"' << text << '"';
    }
}

// With no format given, to_chars writes the fewest digits that read back as the same double.
std::string ShortestWithStandard(const double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "error";
}

// The parameter must stay a float, since the shortest digits depend on the type: 0.1f prints as
// 0.1, but widened to double it would need many more digits.
std::string FixedWithStandard(const float value) {
    char buffer[128];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer, end) : "error";
}

// No expected results are listed because the standard library supplies them. Many entries test
// where a number ends: "1e+" is 1 with one character used, "1.2.3" stops after 1.2, while " 1" and
// "+1" are not numbers at all. 9007199254740993 is 2^53 + 1, halfway between two doubles, so it
// tests rounding.
const std::vector<std::string> PARSE_CASES = {
    // whole numbers, points, exponents
    "0",
    "-0",
    "7",
    "42",
    "-13",
    "007",
    "1.5",
    ".5",
    "5.",
    "-.25",
    "3.14159265358979323846",
    "1e3",
    "1E3",
    "2.5e-3",
    "1e+2",
    "6.02214076e23",
    "0.1",
    "0.30000000000000004",
    // where the number stops
    "12abc",
    "1.2.3",
    "1e",
    "1e+",
    "1e-x",
    "3 ",
    "4,5",
    "-",
    ".",
    "-.",
    "e5",
    "",
    " 1",
    "+1",
    "0x1p3",
    "--1",
    "1-2",
    // the words
    "inf",
    "-inf",
    "INF",
    "infinity",
    "Infinity",
    "infinit",
    "nan",
    "NaN",
    "-nan",
    "nan(123)",
    "nan(",
    "nan()x",
    "na",
    // the ends of the range
    "1e308",
    "1.7976931348623157e308",
    "1.8e308",
    "1e400",
    "-1e400",
    "4.9e-324",
    "2e-324",
    "1e-310",
    "1e-400",
    "0e999",
    "0.000e-999",
    // long digit strings
    "123456789012345678901234567890",
    "0.000000000000000000000000000001234567890123456789",
    "9007199254740993",
    "2.2250738585072011e-308",
};

TEST(FloatText, ParsesLikeTheStandardLibrary) {
    for (const std::string& text : PARSE_CASES) {
        ExpectSameParse(text);
    }
}

// A decimal-comma locale, compiled into `folder` when the machine has none installed.
bool UseCommaLocale(const testing_support::TempFolder& folder) {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        return true;
    }
    const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                (folder.path() / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    // glibc looks for locales under LOCPATH, so it must be set before setlocale is tried again.
    setenv("LOCPATH", folder.path().c_str(), 1);
    const bool found = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return found;
}

TEST(FloatText, ReadsAndWritesAPointWhateverTheLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
    const std::string restore = before != nullptr ? before : "C";
    const testing_support::TempFolder folder;
    if (!UseCommaLocale(folder)) {
        GTEST_SKIP() << "no decimal-comma locale, and localedef could not make one";
    }
    const engine::FloatParse parsed = engine::ParseFloatPrefix("2.75x");
    const std::string written = engine::ShortestFloatText(2.75);
    const std::string fixed = engine::FixedFloatText(0.5f);
    // The locale belongs to the whole process, so it is put back before any check runs. The
    // results were gathered first for that reason. A parser that obeyed the comma locale would
    // stop at the point and return 2 with one character used, not 2.75 with four.
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_EQ(parsed.error, std::errc());
    EXPECT_EQ(parsed.value, 2.75);
    EXPECT_EQ(parsed.used, 4u);
    EXPECT_EQ(written, "2.75");
    EXPECT_EQ(fixed, "0.5");
}

TEST(FloatText, WritesDoublesLikeTheStandardLibrary) {
    // Several values sit where the shorter notation changes. 0.001 stays plain because 1e-03 is
    // just as long, whereas 0.0001 becomes 1e-04; 123456 stays plain but 100000 becomes 1e+05.
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        1.0,
                                        -1.0,
                                        0.1,
                                        1e5,
                                        123456.,
                                        1e15,
                                        1e16,
                                        1e21,
                                        1e22,
                                        1e-5,
                                        0.001,
                                        1e-4,
                                        1e-7,
                                        100.0,
                                        1234567.0,
                                        2.5,
                                        1.0 / 3,
                                        5e-324,
                                        1e308,
                                        0.3,
                                        9007199254740993.0,
                                        1e100,
                                        12e10,
                                        1.5e-8,
                                        123e20,
                                        0.000123456};
    for (const double value : values) {
        EXPECT_EQ(engine::ShortestFloatText(value), ShortestWithStandard(value)) << value;
    }
    EXPECT_EQ(engine::ShortestFloatText(INFINITY), ShortestWithStandard(INFINITY));
    EXPECT_EQ(engine::ShortestFloatText(-INFINITY), ShortestWithStandard(-INFINITY));
    EXPECT_EQ(engine::ShortestFloatText(NAN), ShortestWithStandard(NAN));
}

TEST(FloatText, WritesFloatsInFixedFormLikeTheStandardLibrary) {
    // Fixed form never uses an exponent, so 1e-10f has to be written out with all its zeros and
    // 1e20f with all its digits. 16777217 is 2^24 + 1, which a float cannot hold; it is stored as
    // 16777216.
    const std::vector<float> values = {
        0.0f,  -0.0f, 1.0f,  0.1f,        -2.5f, 1e-6f,    1e-10f, 123.0f, 0.125f,    1e7f,
        1e10f, 1e20f, 3e38f, 16777217.0f, 0.3f,  1.0f / 3, 2e-45f, 99.99f, 1234.5678f};
    for (const float value : values) {
        EXPECT_EQ(engine::FixedFloatText(value), FixedWithStandard(value)) << value;
    }
}

TEST(FloatText, MatchesTheStandardLibraryOnRandomBitPatterns) {
    // The fixed seed makes a failure repeat. Random bits, unlike random values, spread over all
    // exponents and include subnormals.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 4000; ++i) {
        const auto asDouble = std::bit_cast<double>(random());
        if (std::isfinite(asDouble)) {
            const std::string text = ShortestWithStandard(asDouble);
            ASSERT_EQ(engine::ShortestFloatText(asDouble), text);
            // The shortest text is parsed as well, so each finite double makes the trip in both
            // directions.
            ExpectSameParse(text);
        }
        // The cast keeps the low 32 bits of a fresh draw. Infinities and NaN are skipped here as
        // they are for doubles.
        const auto asFloat = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(asFloat)) {
            ASSERT_EQ(engine::FixedFloatText(asFloat), FixedWithStandard(asFloat)) << asFloat;
        }
    }
}

} // namespace
