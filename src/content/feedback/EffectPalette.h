/*
 * Fixed RGBA colours that effect builders use as the two ends of a particle layer's colour range,
 * or as a material's tint and glow. Channels run from 0 to 1 with alpha last. An edit here
 * recolours each effect that names the constant, so check the other users of a colour before
 * tuning it for one effect.
 */
#pragma once

#include <array>
#include <glm/glm.hpp>

// The colours of the effects: bright, saturated and readable at a glance.
namespace content::feedback::palette {

inline constexpr glm::vec4 FLASH_WHITE{1.0f, 1.0f, 1.0f, 0.9f};
inline constexpr glm::vec4 STAR_YELLOW{1.0f, 0.86f, 0.18f, 1.0f};
inline constexpr glm::vec4 STAR_LIGHT{1.0f, 0.97f, 0.6f, 1.0f};
inline constexpr glm::vec4 HIT_ORANGE{1.0f, 0.55f, 0.1f, 1.0f};
inline constexpr glm::vec4 FEVER_RED{1.0f, 0.16f, 0.08f, 1.0f};
inline constexpr glm::vec4 EMBER{1.0f, 0.62f, 0.15f, 1.0f};
inline constexpr glm::vec4 SPARK_YELLOW{1.0f, 0.9f, 0.45f, 1.0f};
// Light and dark dust share an alpha of 0.85, so a blend between them changes the shade but not
// the opacity.
inline constexpr glm::vec4 DUST_LIGHT{0.88f, 0.82f, 0.72f, 0.85f};
inline constexpr glm::vec4 DUST_DARK{0.7f, 0.63f, 0.54f, 0.85f};
inline constexpr glm::vec4 DEBRIS{0.5f, 0.42f, 0.34f, 1.0f};
inline constexpr glm::vec4 BOOST_CYAN{0.15f, 0.9f, 1.0f, 1.0f};
inline constexpr glm::vec4 BOOST_WHITE{0.85f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 PUFF_WHITE{1.0f, 1.0f, 1.0f, 0.85f};
// The alpha of 0.45 lets the frozen character show through the shell.
inline constexpr glm::vec4 ICE_SHELL{0.62f, 0.9f, 1.0f, 0.45f};
inline constexpr glm::vec4 ICE_GLOW{0.08f, 0.2f, 0.28f, 1.0f};
inline constexpr glm::vec4 ICE_LIGHT{0.7f, 0.95f, 1.0f, 1.0f};
inline constexpr glm::vec4 ICE_MIST{0.8f, 0.95f, 1.0f, 0.7f};

// Pairs of confetti colours; each layer of confetti blends between one pair.
inline constexpr std::array<std::array<glm::vec4, 2>, 4> CONFETTI{{
    {glm::vec4{1.0f, 0.2f, 0.3f, 1.0f}, glm::vec4{1.0f, 0.85f, 0.1f, 1.0f}},
    {glm::vec4{0.2f, 0.85f, 0.35f, 1.0f}, glm::vec4{0.1f, 0.8f, 1.0f, 1.0f}},
    {glm::vec4{0.3f, 0.35f, 1.0f, 1.0f}, glm::vec4{1.0f, 0.4f, 0.85f, 1.0f}},
    {glm::vec4{0.7f, 0.3f, 1.0f, 1.0f}, glm::vec4{1.0f, 0.6f, 0.2f, 1.0f}},
}};

} // namespace content::feedback::palette
