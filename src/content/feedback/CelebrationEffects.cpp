/*
 * Assembles celebration effects by adding particle layers to a root object. Confetti and Glitter
 * return layer descriptions that differ in spread, speed and aim, and the three Build functions
 * combine them with AddLayer. The two confetti builders use `variant` to choose colours from the
 * palette.
 */
#include "content/feedback/EffectPalette.h"
#include "content/feedback/ParticleEffects.h"
#include "content/feedback/ParticleLayer.h"

#include <glm/glm.hpp>

namespace content::feedback {

using engine::ParticleShapeType;
using engine::ParticleSprite;

namespace {

// Paper squares tumbling down after the shot; `angle` is the spread of the shot.
ParticleLayer Confetti(const std::array<glm::vec4, 2>& colors, float angle, glm::vec2 speed,
                       glm::vec3 aim) {
    // Designated initialisers must follow the order in which ParticleLayer declares its fields,
    // and a field left out keeps its default. The same holds for the other layers here.
    return {.name = "Confetti",
            .count = 26,
            .lifetime = {1.6f, 2.4f},
            .speed = speed,
            .size = {0.16f, 0.28f},
            .colorA = colors[0],
            .colorB = colors[1],
            .gravity = 0.9f,
            .shape = ParticleShapeType::Cone,
            .radius = 0.3f,
            .angle = angle,
            .shapeRotation = aim,
            .sprite = ParticleSprite::Square,
            .endAlpha = 0.8f};
}

ParticleLayer Glitter(float angle, glm::vec3 aim) {
    return {.name = "Glitter",
            .count = 14,
            .lifetime = {0.8f, 1.4f},
            .speed = {6.0f, 11.0f},
            .size = {0.14f, 0.24f},
            .colorA = palette::STAR_YELLOW,
            .colorB = palette::STAR_LIGHT,
            .gravity = 0.6f,
            .shape = ParticleShapeType::Cone,
            .radius = 0.2f,
            .angle = angle,
            .shapeRotation = aim,
            .sprite = ParticleSprite::Star,
            .endAlpha = 0.2f,
            .additive = true};
}

// Rotations for the cone, not direction vectors: -90 about x tips it upwards, and zero leaves it
// along its own axis.
constexpr glm::vec3 UP{-90.0f, 0.0f, 0.0f};
constexpr glm::vec3 FORWARD{0.0f, 0.0f, 0.0f};

} // namespace

void BuildBoosterFlash(engine::GameObject& root) {
    // A single particle with no speed and no radius stays at the centre as a glow. Equal lower and
    // upper limits take the randomness out of its life and size.
    AddLayer(root, {.name = "Flash",
                    .count = 1,
                    .lifetime = {0.2f, 0.2f},
                    .speed = {0.0f, 0.0f},
                    .size = {2.2f, 2.2f},
                    .colorA = palette::BOOST_CYAN,
                    .colorB = palette::BOOST_WHITE,
                    .radius = 0.0f,
                    .endSize = 1.6f,
                    .additive = true});
    // Fast, short-lived discs in a narrow upward cone, with rotation held at zero.
    AddLayer(root, {.name = "Streaks",
                    .count = 20,
                    .lifetime = {0.3f, 0.5f},
                    .speed = {8.0f, 14.0f},
                    .size = {0.12f, 0.2f},
                    .rotation = {0.0f, 0.0f},
                    .colorA = palette::BOOST_CYAN,
                    .colorB = palette::BOOST_WHITE,
                    .shape = ParticleShapeType::Cone,
                    .radius = 0.6f,
                    .angle = 20.0f,
                    .shapeRotation = UP,
                    .sprite = ParticleSprite::HardDisc,
                    .additive = true,
                    .velocityScale = 0.06f});
    AddLayer(root, Glitter(40.0f, UP));
}

void BuildConfettiBlast(engine::GameObject& root, int variant) {
    // Even variants use palette entries 0 and 1 with a spread of 35, odd ones entries 2 and 3 with
    // a spread of 50. The palette therefore needs at least four entries. Variant 3, for instance,
    // gives the second pair.
    const int first = variant % 2 == 0 ? 0 : 2;
    const float spread = variant % 2 == 0 ? 35.0f : 50.0f;
    AddLayer(root, Confetti(palette::CONFETTI[first], spread, {9.0f, 15.0f}, UP));
    // Slightly slower than the first layer, so the two colour pairs don't fly as one sheet.
    AddLayer(root, Confetti(palette::CONFETTI[first + 1], spread, {8.0f, 14.0f}, UP));
    AddLayer(root, Glitter(spread, UP));
}

void BuildDirectionalConfetti(engine::GameObject& root, int variant) {
    // The remainder keeps any variant from zero up inside the palette. The second layer takes the
    // next entry and wraps round: with four entries, variant 3 uses entries 3 and 0.
    const auto& colors = palette::CONFETTI[variant % palette::CONFETTI.size()];
    AddLayer(root, Confetti(colors, 12.0f, {12.0f, 18.0f}, FORWARD));
    // Wider and slower than the first layer, which puts a looser cloud around a tight core. The
    // glitter's 14 lies between the two spreads.
    AddLayer(root, Confetti(palette::CONFETTI[(variant + 1) % palette::CONFETTI.size()], 16.0f,
                            {10.0f, 16.0f}, FORWARD));
    AddLayer(root, Glitter(14.0f, FORWARD));
}

} // namespace content::feedback
