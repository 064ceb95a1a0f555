#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Frustum;
class ParticleSystem;
class Texture;

// One draw of particle quads that share a texture and a blend.
struct ParticleBatch {
    unsigned texture = 0;
    BlendMode blend = BlendMode::Alpha;
    std::size_t firstIndex = 0;
    int indexCount = 0;
    float distance = 0.0f;
};

// Turns the live particles and trails into camera-facing quads, one batch per material look.
class ParticleBatcher {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
        glm::vec2 uv;
        float sprite;
    };

    struct View {
        glm::vec3 position{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        unsigned cullingMask = 0xffffffffu;
        const Frustum* frustum = nullptr;
    };

    void Build(const std::vector<ParticleSystem*>& systems, const View& view, Texture& white);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Blended batches come back to front; additive ones in any order.
    const std::vector<ParticleBatch>& batches() const { return batches_; }
    int particleCount() const { return particleCount_; }

private:
    struct Look {
        unsigned texture = 0;
        BlendMode blend = BlendMode::Alpha;
        float sprite = 0.0f;
        glm::vec4 tint{1.0f};
    };

    Look LookOf(const ParticleSystem& system, bool trail, Texture& white) const;
    void AddParticles(const ParticleSystem& system, const Look& look, const View& view,
                      std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
    void AddTrails(const ParticleSystem& system, const Look& look, const View& view,
                   std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<ParticleBatch> batches_;
    int particleCount_ = 0;
};

} // namespace engine
