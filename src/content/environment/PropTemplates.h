#pragma once

#include "content/environment/PropMesh.h"
#include "engine/core/Templates.h"

#include <functional>

namespace game {
class EnvMover;
}

namespace content::environment {

// How far scenery is drawn: a little past where the fog has swallowed it.
inline constexpr float NEAR_PROP_CULL = 80.0f;
inline constexpr float FAR_PROP_CULL = 100.0f;

constexpr glm::vec4 Hex(const unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xffu) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xffu) / 255.0f,
            static_cast<float>(rgb & 0xffu) / 255.0f, 1.0f};
}

// A template that draws one merged mesh, made from `parts` on first use.
engine::Template StaticProp(std::string name, std::function<std::vector<PropPart>()> parts,
                            float cullDistance = NEAR_PROP_CULL, bool castShadows = true);

// The same, with a mover set up by `setUp`.
engine::Template MovingProp(std::string name, std::function<std::vector<PropPart>()> parts,
                            std::function<void(game::EnvMover&)> setUp,
                            float cullDistance = FAR_PROP_CULL);

void RegisterAll(std::initializer_list<engine::Template> templates);

// Shorthands for parts.
PropPart Box(glm::vec3 position, glm::vec3 size, glm::vec4 color, glm::vec3 euler = {});
PropPart Ball(glm::vec3 position, glm::vec3 size, glm::vec4 color, glm::vec3 euler = {});
PropPart Tube(glm::vec3 position, glm::vec3 size, glm::vec4 color, glm::vec3 euler = {});

// Parts shared by several places.
void AddWindowRows(std::vector<PropPart>& parts, glm::vec3 base, glm::vec3 size, int floors,
                   glm::vec4 glass, float faceZ);
void AddRoundTree(std::vector<PropPart>& parts, glm::vec3 base, float height, glm::vec4 leaves,
                  glm::vec4 trunk);
void AddPine(std::vector<PropPart>& parts, glm::vec3 base, float height, glm::vec4 needles,
             glm::vec4 trunk, glm::vec4 snow = glm::vec4(0.0f));
// A flat V of a bird, wings up.
void AddBird(std::vector<PropPart>& parts, glm::vec3 position, glm::vec4 color);
// Small flakes spread through a box, for snow, petals and the like.
void AddFlakes(std::vector<PropPart>& parts, glm::vec3 extent, int count, glm::vec4 color,
               float size, unsigned seed);
// The same flakes twice, one layer over the other, so a mover that falls by extent.y and starts
// over shows no jump.
void AddFallingFlakes(std::vector<PropPart>& parts, glm::vec3 extent, int count, glm::vec4 color,
                      float size, unsigned seed);

} // namespace content::environment
