/*
 * Builds a dog's look from primitive shapes hung on the bones of the dog skeleton, then fills one
 * material for each colour role. Each part sits in its bone's own space, so it moves with the bone
 * and its numbers depend on the rest positions in the skeleton. Parts name a role and not a
 * colour, which lets the same shapes serve any coat.
 */
#include "content/characters/DogBody.h"

#include "content/characters/DogSkeleton.h"
#include "engine/render/Material.h"

namespace content::characters {

namespace {

using D = DogBone;
using P = engine::PrimitiveType;
using C = game::BodyColor;
using game::BODY_COLOR_COUNT;
using game::BodyPart;
using game::BodyStyle;

// Fills one part in its bone's space; rotation is in degrees and may be left out for a part that
// lies straight.
BodyPart Part(std::string name, D bone, P shape, glm::vec3 center, glm::vec3 size, C color,
              glm::vec3 rotation = glm::vec3(0.0f)) {
    return {std::move(name), DogBoneIndex(bone), shape, center, size, rotation, color, 0.0f};
}

} // namespace

game::BodyStylePointer MakeDogStyle(const std::string& name, glm::vec4 coat, glm::vec4 muzzle) {
    auto style = std::make_shared<BodyStyle>();
    style->name = name;
    style->skeleton = DogSkeleton();
    std::vector<BodyPart>& parts = style->parts;
    parts.push_back(
        Part("Back", D::Pelvis, P::Cube, {0.0f, 0.03f, 0.18f}, {0.2f, 0.18f, 0.38f}, C::Shirt));
    parts.push_back(
        Part("Chest", D::Spine, P::Cube, {0.0f, 0.0f, 0.02f}, {0.21f, 0.21f, 0.17f}, C::Shirt));
    parts.push_back(
        Part("Collar", D::Neck, P::Cylinder, {0.0f, 0.0f, 0.0f}, {0.13f, 0.02f, 0.13f}, C::Accent));
    parts.push_back(Part("Neck", D::Neck, P::Cube, {0.0f, 0.06f, 0.02f}, {0.1f, 0.15f, 0.1f},
                         C::Shirt, {-20.0f, 0.0f, 0.0f}));
    parts.push_back(
        Part("Head", D::Head, P::Cube, {0.0f, 0.04f, 0.03f}, {0.15f, 0.14f, 0.16f}, C::Shirt));
    parts.push_back(
        Part("Snout", D::Head, P::Cube, {0.0f, 0.0f, 0.13f}, {0.08f, 0.07f, 0.1f}, C::Skin));
    parts.push_back(
        Part("Nose", D::Head, P::Cube, {0.0f, 0.025f, 0.185f}, {0.035f, 0.03f, 0.02f}, C::Detail));
    // Side is -1 for left and 1 for right. It flips the x position and the ear's tilt, so the left
    // ear sits at x -0.055 turned 15 degrees and the right at 0.055 turned -15.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string suffix = side < 0.0f ? " L" : " R";
        parts.push_back(Part("Ear" + suffix, D::Head, P::Cube, {0.055f * side, 0.12f, 0.0f},
                             {0.045f, 0.08f, 0.05f}, C::Hair, {0.0f, 0.0f, -15.0f * side}));
        parts.push_back(Part("Eye" + suffix, D::Head, P::Cube, {0.04f * side, 0.07f, 0.11f},
                             {0.025f, 0.03f, 0.01f}, C::Detail));
    }
    // A quarter turn about x lays the upright capsule along z, and the negative z puts it behind
    // its bone.
    parts.push_back(Part("Tail", D::Tail, P::Capsule, {0.0f, 0.0f, -0.09f}, {0.04f, 0.09f, 0.04f},
                         C::Shirt, {90.0f, 0.0f, 0.0f}));
    // The paw bone is the knee joint, so it carries both the lower leg and the paw. At -0.095 the
    // upper capsule is centred on the 0.19 long upper leg.
    for (const auto& [leg, paw] :
         {std::pair{D::FrontLeftLeg, D::FrontLeftPaw},
          std::pair{D::FrontRightLeg, D::FrontRightPaw}, std::pair{D::BackLeftLeg, D::BackLeftPaw},
          std::pair{D::BackRightLeg, D::BackRightPaw}}) {
        parts.push_back(
            Part("Leg", leg, P::Capsule, {0.0f, -0.095f, 0.0f}, {0.065f, 0.1f, 0.065f}, C::Shirt));
        parts.push_back(Part("Lower Leg", paw, P::Capsule, {0.0f, -0.09f, 0.0f},
                             {0.05f, 0.09f, 0.05f}, C::Shirt));
        parts.push_back(
            Part("Paw", paw, P::Cube, {0.0f, -0.18f, 0.02f}, {0.06f, 0.04f, 0.08f}, C::Skin));
    }
    // Indexed by colour role, so the order must follow the BodyColor enum. The darker coat scales
    // only red, green and blue: a coat of 1.0, 0.8, 0.6 gives 0.7, 0.56, 0.42 with its alpha kept.
    const std::array<glm::vec4, BODY_COLOR_COUNT> palette = {muzzle,
                                                             coat,
                                                             coat,
                                                             coat,
                                                             coat *
                                                                 glm::vec4(0.7f, 0.7f, 0.7f, 1.0f),
                                                             glm::vec4(0.9f, 0.15f, 0.15f, 1.0f),
                                                             glm::vec4(0.08f, 0.06f, 0.06f, 1.0f)};
    for (size_t role = 0; role < palette.size(); ++role) {
        style->materials[role] = std::make_shared<engine::Material>(name, palette[role]);
    }
    return style;
}

} // namespace content::characters
