#pragma once

#include "engine/render/Primitives.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace content::street {

// A named child of `parent` at a local position.
engine::GameObject& AddChild(engine::GameObject& parent, const char* name,
                             glm::vec3 position = glm::vec3(0.0f));
// A child drawn as a primitive of `size`, turned by `euler` degrees.
engine::GameObject& AddPart(engine::GameObject& parent, const char* name,
                            engine::PrimitiveType shape, glm::vec3 position, glm::vec3 size,
                            glm::vec3 euler, const std::shared_ptr<engine::Material>& material);
std::shared_ptr<engine::Material> FlatMaterial(const char* name, glm::vec4 color,
                                               float glossiness = 0.2f);

} // namespace content::street
