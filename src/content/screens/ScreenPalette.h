/*
 * Keeps the colours shared by the screen builders in one place, as red, green, blue and alpha from
 * 0 to 1. Being inline constexpr, they can be included in many source files without clashing
 * definitions.
 */
#pragma once

#include <glm/glm.hpp>

namespace content::screens {

// The screens' colours: a violet-to-blue sky, white heavy labels with a dark ink outline,
// saturated button faces over darker lips.
inline constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 INK{0.10f, 0.06f, 0.25f, 1.0f};
// The alpha of 0.45 lets the background show through the text shadow, unlike the opaque outline
// colour.
inline constexpr glm::vec4 INK_SHADOW{0.05f, 0.02f, 0.15f, 0.45f};
inline constexpr glm::vec4 GOLD{1.0f, 0.84f, 0.16f, 1.0f};
inline constexpr glm::vec4 SKY_TOP{0.27f, 0.56f, 1.0f, 1.0f};
inline constexpr glm::vec4 SKY_BOTTOM{0.55f, 0.28f, 0.96f, 1.0f};
inline constexpr glm::vec4 DARK_GLASS{0.06f, 0.03f, 0.22f, 0.45f};
// More opaque than DARK_GLASS, as it covers a whole screen behind a popup: at 0.72 only 28 % of
// what lies below comes through.
inline constexpr glm::vec4 DIM{0.04f, 0.02f, 0.12f, 0.72f};
inline constexpr glm::vec4 CARD{0.98f, 0.96f, 1.0f, 1.0f};
inline constexpr glm::vec4 CARD_EDGE{0.42f, 0.30f, 0.85f, 1.0f};
inline constexpr glm::vec4 GREEN{0.22f, 0.82f, 0.32f, 1.0f};
inline constexpr glm::vec4 GREEN_LIP{0.07f, 0.48f, 0.20f, 1.0f};
inline constexpr glm::vec4 ORANGE{1.0f, 0.58f, 0.12f, 1.0f};
inline constexpr glm::vec4 ORANGE_LIP{0.72f, 0.30f, 0.04f, 1.0f};
inline constexpr glm::vec4 BLUE{0.20f, 0.62f, 1.0f, 1.0f};
inline constexpr glm::vec4 BLUE_LIP{0.08f, 0.30f, 0.70f, 1.0f};
inline constexpr glm::vec4 RED{0.96f, 0.26f, 0.30f, 1.0f};
inline constexpr glm::vec4 RED_LIP{0.60f, 0.08f, 0.14f, 1.0f};
inline constexpr glm::vec4 PURPLE{0.62f, 0.36f, 1.0f, 1.0f};
inline constexpr glm::vec4 PURPLE_LIP{0.34f, 0.16f, 0.66f, 1.0f};
inline constexpr glm::vec4 BAR_TRACK{0.10f, 0.06f, 0.30f, 0.55f};
inline constexpr glm::vec4 LIME{0.55f, 1.0f, 0.35f, 1.0f};
// Lower end of the gradient whose upper end is LIME.
inline constexpr glm::vec4 LIME_BOTTOM{0.16f, 0.74f, 0.28f, 1.0f};
inline constexpr glm::vec4 FIRE{1.0f, 0.45f, 0.10f, 1.0f};
inline constexpr glm::vec4 FIRE_BOTTOM{1.0f, 0.16f, 0.32f, 1.0f};

} // namespace content::screens
