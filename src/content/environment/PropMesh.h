#pragma once

#include "engine/render/Primitives.h"

#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
} // namespace engine

namespace content::environment {

// One primitive piece of a prop. `size` is the piece's full extent on each axis, whatever the
// primitive's own unit size; `euler` turns it, in degrees.
struct PropPart {
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 euler{0.0f};
};

// The pieces merged into one vertex-coloured mesh, so every copy of the prop is one instance.
std::shared_ptr<engine::Mesh> MakePropMesh(const std::string& name,
                                           const std::vector<PropPart>& parts);

// The material every prop shares: white, so the vertex colours show as they are.
const std::shared_ptr<engine::Material>& SceneryMaterial();

// Draws `mesh` on `root`, culled beyond `cullDistance` from the camera.
void ShowProp(engine::GameObject& root, std::shared_ptr<engine::Mesh> mesh, float cullDistance,
              bool castShadows = true);

// A shade of `color`: factor below 1 darker, above 1 lighter, alpha kept.
glm::vec4 Shade(glm::vec4 color, float factor);

} // namespace content::environment
