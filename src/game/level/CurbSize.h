#pragma once

#include <optional>

namespace game {

// Widths and heights of the two curbs; the heights are above the road surface.
struct CurbSize {
    float widthLeft = 0.0f;
    float widthRight = 0.0f;
    float heightLeft = 0.0f;
    float heightRight = 0.0f;

    // The curbs of the environments 0..2; none for any other, which keeps the scene's own.
    static std::optional<CurbSize> ForEnvironment(int envIndex) {
        switch (envIndex) {
        case 0:
            return CurbSize{0.1f, 0.5f, 0.0f, 0.3f};
        case 1:
            return CurbSize{0.3f, 0.3f, 0.3f, 0.3f};
        case 2:
            return CurbSize{0.5f, 0.5f, 0.5f, 0.5f};
        default:
            return std::nullopt;
        }
    }
};

} // namespace game
