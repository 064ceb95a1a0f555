#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Numbers to and from text the same way in every build and every locale: the grammar and the
// results of std::from_chars / std::to_chars, which not every standard library has for floats.
struct FloatParse {
    double value = 0.0;
    // Characters of the number read from the start of the text.
    std::size_t used = 0;
    // invalid_argument when no number starts the text; result_out_of_range when it is too large
    // or so small it would read as zero (value is then left 0).
    std::errc error = std::errc::invalid_argument;
};

// An optional '-', digits with an optional point, an optional exponent; "inf", "infinity" and
// "nan" in any case. No leading spaces, no '+', no hexadecimal.
FloatParse ParseFloatPrefix(std::string_view text);

// The shortest text that reads back as the same double, fixed or scientific, whichever is
// shorter (fixed on a tie).
std::string ShortestFloatText(double value);

// The shortest fixed-point text that reads back as the same float.
std::string FixedFloatText(float value);

} // namespace engine
