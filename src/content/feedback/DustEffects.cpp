/*
 * Describes three particle bursts as plain data: the dust of a landing, a heavier body slam and a
 * revive. Each builder passes AddLayer one ParticleLayer for each kind of particle, stacking them
 * on the root it is given, and the builders share no state. DustRing supplies the ground dust that
 * landing and slam have in common and leaves count, speed and sizes to its caller.
 */
#include "content/feedback/EffectPalette.h"
#include "content/feedback/ParticleEffects.h"
#include "content/feedback/ParticleLayer.h"

namespace content::feedback {

using engine::ParticleShapeType;
using engine::ParticleSprite;

namespace {

// Dust rolling out low along the ground.
ParticleLayer DustRing(int count, glm::vec2 speed, glm::vec2 size, float endSize) {
    // Designated initialisers have to keep the order in which ParticleLayer declares its fields,
    // and a field left out takes its default. The -90 degree turn about X stands the cone upright;
    // at 84 degrees from that axis the widest puffs leave about 6 degrees above the ground.
    return {.name = "Dust",
            .count = count,
            .lifetime = {0.5f, 0.85f},
            .speed = speed,
            .size = size,
            .colorA = palette::DUST_LIGHT,
            .colorB = palette::DUST_DARK,
            .gravity = -0.03f,
            .shape = ParticleShapeType::Cone,
            .radius = 0.3f,
            .angle = 84.0f,
            .shapeRotation = {-90.0f, 0.0f, 0.0f},
            .endSize = endSize};
}

} // namespace

// 26 particles in all. The pebbles get a steeper cone than the dust, 50 against 84 degrees, and
// much stronger gravity, so they hop up and drop while the dust spreads.
void BuildLandingDust(engine::GameObject& root) {
    AddLayer(root, DustRing(18, {2.0f, 4.0f}, {0.4f, 0.8f}, 2.0f));
    AddLayer(root, {.name = "Pebbles",
                    .count = 8,
                    .lifetime = {0.3f, 0.5f},
                    .speed = {2.0f, 4.0f},
                    .size = {0.06f, 0.1f},
                    .colorA = palette::DEBRIS,
                    .colorB = palette::DUST_DARK,
                    .gravity = 2.0f,
                    .shape = ParticleShapeType::Cone,
                    .angle = 50.0f,
                    .shapeRotation = {-90.0f, 0.0f, 0.0f},
                    .sprite = ParticleSprite::Square,
                    .endAlpha = 1.0f});
}

// The heavy counterpart of the landing: 28 puffs instead of 18, at speeds up to 7 instead of 4,
// plus three layers of its own, which makes 47 particles.
void BuildBodySlam(engine::GameObject& root) {
    AddLayer(root, DustRing(28, {4.0f, 7.0f}, {0.6f, 1.2f}, 2.2f));
    // Both ends of the lifetime, speed and size ranges are equal, so the flash has the same length
    // and size on each play: one still particle for 0.18 seconds.
    AddLayer(root, {.name = "Flash",
                    .count = 1,
                    .lifetime = {0.18f, 0.18f},
                    .speed = {0.0f, 0.0f},
                    .size = {3.0f, 3.0f},
                    .colorA = palette::FLASH_WHITE,
                    .colorB = palette::FLASH_WHITE,
                    .radius = 0.0f,
                    .endSize = 1.4f,
                    .additive = true});
    AddLayer(root, {.name = "Debris",
                    .count = 12,
                    .lifetime = {0.6f, 0.9f},
                    .speed = {4.0f, 8.0f},
                    .size = {0.12f, 0.22f},
                    .colorA = palette::DEBRIS,
                    .colorB = palette::DUST_DARK,
                    .gravity = 2.0f,
                    .shape = ParticleShapeType::Cone,
                    .angle = 45.0f,
                    .shapeRotation = {-90.0f, 0.0f, 0.0f},
                    .sprite = ParticleSprite::Square,
                    .endAlpha = 1.0f});
    // No shape is given, so the stars use the layer's default shape and not the ground cone of the
    // dust and debris.
    AddLayer(root, {.name = "Stars",
                    .count = 6,
                    .lifetime = {0.5f, 0.7f},
                    .speed = {3.0f, 5.0f},
                    .size = {0.35f, 0.5f},
                    .colorA = palette::STAR_YELLOW,
                    .colorB = palette::STAR_LIGHT,
                    .gravity = 0.4f,
                    .sprite = ParticleSprite::Star,
                    .endSize = 0.4f,
                    .endAlpha = 0.5f});
}

void BuildRevivePuff(engine::GameObject& root) {
    AddLayer(root, {.name = "Puff",
                    .count = 22,
                    .lifetime = {0.5f, 0.85f},
                    .speed = {1.5f, 3.5f},
                    .size = {0.6f, 1.1f},
                    .colorA = palette::PUFF_WHITE,
                    .colorB = palette::DUST_LIGHT,
                    .radius = 0.5f,
                    .endSize = 1.8f});
    AddLayer(root, {.name = "Sparkles",
                    .count = 8,
                    .lifetime = {0.4f, 0.7f},
                    .speed = {2.0f, 4.0f},
                    .size = {0.2f, 0.3f},
                    .colorA = palette::STAR_LIGHT,
                    .colorB = palette::BOOST_WHITE,
                    .sprite = ParticleSprite::Star,
                    .endSize = 0.2f,
                    .additive = true});
}

} // namespace content::feedback
