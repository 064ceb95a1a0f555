/*
 * Turns the particle systems a view can see into one vertex array, one index array and a list of
 * batches, one per texture and blend mode, farthest first. Build drops empty, masked-out and
 * off-screen systems and asks LookOf how the rest are drawn. AddParticles and AddTrails then write
 * quads into the group for that look, and Build joins the groups. Each Build replaces the previous
 * result.
 */
#include "engine/render/ParticleBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/Frustum.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

namespace {

constexpr float TEXTURED_SPRITE = 4.0f;
constexpr float TRAIL_SPRITE = 5.0f;

void AddQuad(std::vector<ParticleBatcher::Vertex>& vertices, std::vector<std::uint32_t>& indices,
             const glm::vec3 corners[4], const glm::vec4 colors[4], float sprite,
             const glm::vec2 uv[4]) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({corners[i], colors[i], uv[i], sprite});
    }
    // The corners run around the quad, so both triangles share the diagonal from 0 to 2: with base
    // 8 they are 8, 9, 10 and 8, 10, 11.
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices.insert(indices.end(), quad, quad + 6);
}

// Quads gathered for one texture and blend mode. The indices count from this group's own first
// vertex until Build shifts them.
struct Pending {
    std::vector<ParticleBatcher::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float farthest = 0.0f;
};

} // namespace

ParticleBatcher::Look ParticleBatcher::LookOf(const ParticleSystem& system, bool trail,
                                              Texture& white) const {
    const auto& renderer = system.renderer();
    // Trails without a material of their own use the particles' material.
    const std::shared_ptr<Material>& chosen =
        trail && renderer.trailMaterial ? renderer.trailMaterial : renderer.sharedMaterial;
    Look look;
    if (chosen) {
        look.tint = chosen->color;
        look.blend = chosen->additive ? BlendMode::Additive : BlendMode::Alpha;
    }
    const bool textured = chosen && chosen->texture;
    // Untextured systems take the white texture, so those with the same blend mode share one
    // batch.
    look.texture = textured ? chosen->texture->glTexture() : white.glTexture();
    look.sprite = trail      ? TRAIL_SPRITE
                  : textured ? TEXTURED_SPRITE
                             : static_cast<float>(static_cast<int>(renderer.sprite));
    return look;
}

void ParticleBatcher::AddParticles(const ParticleSystem& system, const Look& look, const View& view,
                                   std::vector<Vertex>& vertices,
                                   std::vector<std::uint32_t>& indices) {
    const glm::mat4 toWorld = system.simulationToWorld();
    // Dropping the fourth column leaves out the translation, which must not affect a velocity.
    const glm::mat3 directionToWorld(toWorld);
    const float stretch = system.renderer().velocityScale;
    static const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& particle : system.particles()) {
        const glm::vec3 center = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
        const float half = system.CurrentSize(particle) * 0.5f;
        const glm::vec4 color = system.CurrentColor(particle) * look.tint;
        glm::vec3 across = view.right;
        glm::vec3 along = view.up;
        float length = half;
        const glm::vec3 velocity = directionToWorld * particle.velocity;
        // The speed limit keeps normalize away from a near-zero vector. A stretched particle
        // ignores its rotation.
        if (stretch > 0.0f && glm::length(velocity) > 1e-4f) {
            const glm::vec3 toCamera = glm::normalize(view.position - center);
            along = glm::normalize(velocity);
            // Perpendicular to both the motion and the line to the camera, so the quad lies along
            // its path and still turns its face to the viewer.
            const glm::vec3 side = glm::cross(along, toCamera);
            if (glm::length(side) > 1e-4f) {
                across = glm::normalize(side);
                // Both are half lengths: with half 0.5, speed 10 and stretch 0.1 this gives 0.5 +
                // 0.5 = 1, a quad 2 long and 1 wide.
                length = half + glm::length(velocity) * stretch * 0.5f;
            } else {
                // Moving straight towards or away from the camera leaves no sideways direction, so
                // the particle stays a plain, unstretched billboard.
                along = view.up;
            }
        } else if (particle.rotation != 0.0f) {
            const float angle = glm::radians(particle.rotation);
            const float c = std::cos(angle), s = std::sin(angle);
            // Turns both axes together in the view plane: at 90 degrees across becomes up and
            // along becomes minus right.
            across = view.right * c + view.up * s;
            along = view.up * c - view.right * s;
        }
        const glm::vec3 corners[4] = {
            center - across * half - along * length, center + across * half - along * length,
            center + across * half + along * length, center - across * half + along * length};
        const glm::vec4 colors[4] = {color, color, color, color};
        AddQuad(vertices, indices, corners, colors, look.sprite, uv);
        // Counts particles only; trail quads are not included.
        ++particleCount_;
    }
}

void ParticleBatcher::AddTrails(const ParticleSystem& system, const Look& look, const View& view,
                                std::vector<Vertex>& vertices,
                                std::vector<std::uint32_t>& indices) const {
    const auto& trails = system.trails();
    const glm::mat4 toWorld = system.simulationToWorld();
    for (const Particle& particle : system.particles()) {
        std::vector<glm::vec3> points;
        points.reserve(particle.trail.size() + 1);
        for (const glm::vec3& point : particle.trail) {
            points.push_back(glm::vec3(toWorld * glm::vec4(point, 1.0f)));
        }
        // The current position is the head of the trail. A particle with no stored points has only
        // this one, hence no segment to draw.
        points.push_back(glm::vec3(toWorld * glm::vec4(particle.position, 1.0f)));
        if (points.size() < 2) {
            continue;
        }
        const float size = system.CurrentSize(particle);
        const glm::vec4 headColor = system.CurrentColor(particle) * look.tint;
        const float last = static_cast<float>(points.size() - 1);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const glm::vec3 a = points[i];
            const glm::vec3 b = points[i + 1];
            const glm::vec3 direction = b - a;
            const glm::vec3 side = glm::cross(direction, view.position - a);
            // A tiny segment, or one pointing at the camera, has no usable width direction and
            // would break normalize.
            if (glm::length(side) < 1e-6f) {
                continue;
            }
            const glm::vec3 across = glm::normalize(side);
            // Runs from 0 at the first stored point to 1 at the head. With five points, segment 1
            // goes from 0.25 to 0.5; for size 2, tail width 0 and head width 1, its half widths
            // are 0.25 and 0.5.
            const float tailA = static_cast<float>(i) / last;
            const float tailB = static_cast<float>(i + 1) / last;
            const float widthA =
                size * 0.5f * glm::mix(trails.widthAtTail, trails.widthAtHead, tailA);
            const float widthB =
                size * 0.5f * glm::mix(trails.widthAtTail, trails.widthAtHead, tailB);
            const glm::vec4 colorA =
                headColor * glm::mix(trails.colorAtTail, glm::vec4(1.0f), tailA);
            const glm::vec4 colorB =
                headColor * glm::mix(trails.colorAtTail, glm::vec4(1.0f), tailB);
            const glm::vec3 corners[4] = {a - across * widthA, a + across * widthA,
                                          b + across * widthB, b - across * widthB};
            const glm::vec4 colors[4] = {colorA, colorA, colorB, colorB};
            const glm::vec2 uv[4] = {{tailA, 0}, {tailA, 1}, {tailB, 1}, {tailB, 0}};
            AddQuad(vertices, indices, corners, colors, look.sprite, uv);
        }
    }
}

void ParticleBatcher::Build(const std::vector<ParticleSystem*>& systems, const View& view,
                            Texture& white) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    particleCount_ = 0;
    // The map orders groups by texture, then blend mode, which settles the order of batches at
    // equal distance after the stable sort.
    std::map<std::tuple<unsigned, int>, Pending> groups;
    for (ParticleSystem* system : systems) {
        if (system->particleCount() == 0) {
            continue;
        }
        const int layer = system->gameObject().layer;
        // The range is checked before the shift, because shifting by a negative or too large count
        // is undefined.
        if (layer < 0 || layer > 31 || ((view.cullingMask >> layer) & 1u) == 0) {
            continue;
        }
        const Bounds box = system->bounds();
        if (view.frustum != nullptr && !view.frustum->Intersects(box)) {
            continue;
        }
        const float distance = glm::distance(box.center, view.position);
        const Look look = LookOf(*system, false, white);
        Pending& group = groups[{look.texture, static_cast<int>(look.blend)}];
        AddParticles(*system, look, view, group.vertices, group.indices);
        // The farthest system places the whole batch: systems at 5 and 20 sharing a look sort as
        // 20, ahead of a batch at 12.
        group.farthest = std::max(group.farthest, distance);
        if (system->trails().enabled) {
            const Look trailLook = LookOf(*system, true, white);
            // This can be the same group as the particles' if LookOf gives both the same texture
            // and blend mode.
            Pending& trailGroup = groups[{trailLook.texture, static_cast<int>(trailLook.blend)}];
            AddTrails(*system, trailLook, view, trailGroup.vertices, trailGroup.indices);
            trailGroup.farthest = std::max(trailGroup.farthest, distance);
        }
    }
    for (auto& [key, group] : groups) {
        // A trail group stays empty when no particle has a drawable segment yet.
        if (group.indices.empty()) {
            continue;
        }
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        ParticleBatch batch;
        batch.texture = std::get<0>(key);
        batch.blend = static_cast<BlendMode>(std::get<1>(key));
        // Read before this group's indices are appended; it counts indices, not bytes.
        batch.firstIndex = indices_.size();
        batch.indexCount = static_cast<int>(group.indices.size());
        batch.distance = group.farthest;
        vertices_.insert(vertices_.end(), group.vertices.begin(), group.vertices.end());
        for (const std::uint32_t index : group.indices) {
            // Shifts group indices into the joined array: after 8 earlier vertices, index 3
            // becomes 11.
            indices_.push_back(base + index);
        }
        batches_.push_back(batch);
    }
    // Farthest first, so nearer batches blend over those behind. Quads inside a batch keep the
    // order in which they were added.
    std::stable_sort(
        batches_.begin(), batches_.end(),
        [](const ParticleBatch& a, const ParticleBatch& b) { return a.distance > b.distance; });
}

} // namespace engine
