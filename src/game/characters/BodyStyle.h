#pragma once

#include "engine/render/Primitives.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Skeleton;
} // namespace engine

namespace game {

// The colours a body is painted in; a character's own material replaces the shirt.
enum class BodyColor { Skin, Shirt, Pants, Shoes, Hair, Accent, Detail, Count };
inline constexpr int BODY_COLOR_COUNT = static_cast<int>(BodyColor::Count);

// One primitive riding on a bone, in the bone's frame.
struct BodyPart {
    std::string name;
    int bone = 0;
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    glm::vec3 center{0.0f};
    glm::vec3 size{0.1f};     // the primitive's scale
    glm::vec3 rotation{0.0f}; // Euler degrees
    BodyColor color = BodyColor::Skin;
    // How much wider (x and z) the part grows at full muscle weight: 0.5 is half again.
    float muscle = 0.0f;
};

// What "the mesh" of a character is here: primitive parts on a skeleton's bones and the
// materials they are painted with. Shared, never changed once made.
struct BodyStyle {
    std::string name;
    std::shared_ptr<const engine::Skeleton> skeleton;
    std::vector<BodyPart> parts;
    std::array<std::shared_ptr<engine::Material>, BODY_COLOR_COUNT> materials;
    float scale = 1.0f; // the model root's scale: taller or smaller characters

    const std::shared_ptr<engine::Material>& MaterialFor(BodyColor color) const {
        return materials[static_cast<size_t>(color)];
    }
};

using BodyStylePointer = std::shared_ptr<const BodyStyle>;

} // namespace game
