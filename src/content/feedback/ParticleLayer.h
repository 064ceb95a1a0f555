#pragma once

#include "engine/render/ParticleSystem.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace content::feedback {

// One burst of particles of one look: the building block of every one-shot effect.
struct ParticleLayer {
    const char* name = "Particles";
    int count = 20;
    float delay = 0.0f;
    glm::vec2 lifetime{0.3f, 0.6f};
    glm::vec2 speed{2.0f, 5.0f};
    glm::vec2 size{0.1f, 0.3f};
    // Degrees about the view direction.
    glm::vec2 rotation{0.0f, 360.0f};
    glm::vec4 colorA{1.0f};
    glm::vec4 colorB{1.0f};
    float gravity = 0.0f;
    engine::ParticleShapeType shape = engine::ParticleShapeType::Sphere;
    float radius = 0.2f;
    // Cone opening, degrees from the shape's axis.
    float angle = 25.0f;
    // Euler degrees; (-90, 0, 0) points a cone up.
    glm::vec3 shapeRotation{0.0f};
    glm::vec3 boxSize{1.0f};
    engine::ParticleSprite sprite = engine::ParticleSprite::SoftDisc;
    // The size at the end of a particle's life, as a share of its start size.
    float endSize = 1.0f;
    // Particles fade to this alpha over their life.
    float endAlpha = 0.0f;
    bool additive = false;
    float velocityScale = 0.0f;
};

// Adds the layer's particle system to `root` if it has none yet, otherwise to a new child
// named after the layer. Every layer plays once, on enable, in world space.
engine::ParticleSystem& AddLayer(engine::GameObject& root, const ParticleLayer& layer);

} // namespace content::feedback
