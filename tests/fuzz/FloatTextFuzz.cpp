// Numbers read from and written to text: the same answers as the standard library's own
// conversions, which the browser build's library lacks, for any input.
#include "FuzzInput.h"
#include "engine/core/FloatText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

void CheckParse(std::string_view text) {
    double expected = 0.0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), expected,
                                               std::chars_format::general);
    const engine::FloatParse parsed = engine::ParseFloatPrefix(text);
    if (parsed.error != error) {
        __builtin_trap();
    }
    // No number was found, so there is no length or value to compare.
    if (error == std::errc::invalid_argument) {
        return;
    }
    // Also checked when the number is out of range, since the reader must still step over all its
    // digits.
    if (parsed.used != static_cast<size_t>(stop - text.data())) {
        __builtin_trap();
    }
    // Comparing bits tells -0.0 from 0.0, which == would not. NaN is left out because its bits may
    // differ between correct readers.
    if (error == std::errc() && !std::isnan(expected) &&
        std::bit_cast<std::uint64_t>(parsed.value) != std::bit_cast<std::uint64_t>(expected)) {
        __builtin_trap();
    }
}

// Reads the same leading bytes twice, 8 as a double and 4 as a float; shorter inputs only exercise
// parsing.
void CheckFormat(const uint8_t* data, size_t size) {
    if (size < sizeof(double)) {
        return;
    }
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    // Ample room: the largest float in fixed notation has 39 digits before the point.
    char buffer[400];
    if (std::isfinite(value)) {
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        if (error != std::errc() || engine::ShortestFloatText(value) != std::string(buffer, end)) {
            __builtin_trap();
        }
    }
    float single = 0.0f;
    std::memcpy(&single, data, sizeof single);
    if (std::isfinite(single)) {
        // Fixed notation never uses an exponent, unlike the double above, where the shorter form
        // wins.
        const auto [end, error] =
            std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::fixed);
        if (error != std::errc() || engine::FixedFloatText(single) != std::string(buffer, end)) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckParse(fuzz::Text(data, size));
    CheckFormat(data, size);
    return 0;
}
