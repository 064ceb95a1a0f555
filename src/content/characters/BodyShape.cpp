/*
 * Turns the few numbers of a BodyShape into a body made of primitives hung on skeleton bones.
 * MakeBodyStyle passes one PartMaker through the torso, arm, leg and head builders, and each
 * appends to the same part list. Parts carry a colour role instead of a colour, and the style's
 * materials, filled in last, are looked up by that role. Build factors resize single parts, while
 * the height goes into the style's overall scale.
 */
#include "content/characters/BodyShape.h"

#include "content/characters/CharacterSkeleton.h"
#include "engine/anim/HumanBone.h"
#include "engine/render/Material.h"

namespace content::characters {

namespace {

using B = engine::HumanBone;
using P = engine::PrimitiveType;
using C = game::BodyColor;
using game::BODY_COLOR_COUNT;
using game::BodyPart;
using game::BodyStyle;

// Holds a reference to the style's own list, so it must not outlive the style it fills.
struct PartMaker {
    std::vector<BodyPart>& parts;

    void Add(std::string name, B bone, P shape, glm::vec3 center, glm::vec3 size, C color,
             float muscle = 0.0f, glm::vec3 rotation = glm::vec3(0.0f)) {
        // The fields go in BodyPart's order, where rotation comes before color and muscle, unlike
        // the parameters of Add.
        parts.push_back({std::move(name), engine::BoneIndex(bone), shape, center, size, rotation,
                         color, muscle});
    }
    // The same part on both sides; `left` is given for the left one.
    void Pair(const std::string& name, B left, P shape, glm::vec3 center, glm::vec3 size, C color,
              float muscle = 0.0f) {
        // The right part takes the mirrored bone and a negated x: a left eye at -0.05 gives a
        // right one at 0.05. There is no rotation parameter, so paired parts are added unrotated.
        Add(name + " L", left, shape, center, size, color, muscle);
        Add(name + " R", engine::MirrorBone(left), shape, {-center.x, center.y, center.z}, size,
            color, muscle);
    }
};

void AddTorso(PartMaker& make, const BodyShape& shape) {
    const bool skirt = shape.legwear == Legwear::Skirt;
    make.Add("Pelvis", B::Hips, P::Cube, {0.0f, 0.03f, 0.0f}, {0.3f * shape.hips, 0.17f, 0.19f},
             C::Pants);
    // The skirt hangs on the hips and widens with them. It doesn't follow the thighs, which
    // AddLegs leaves bare for it.
    if (skirt) {
        make.Add("Skirt", B::Hips, P::Cylinder, {0.0f, -0.1f, 0.0f},
                 {0.38f * shape.hips, 0.13f, 0.27f}, C::Pants);
    }
    // Belly widens and deepens the waist but leaves its height alone, so the torso stays joined
    // up.
    make.Add("Waist", B::Spine, P::Cube, {0.0f, 0.1f, 0.005f},
             {0.27f * shape.belly, 0.2f, 0.18f * shape.belly}, C::Shirt, 0.15f);
    // The round belly appears only above 1.15, and exactly 1.15 doesn't count. At 1.4 its centre
    // sits 0.05 * 1.4 = 0.07 forward.
    if (shape.belly > 1.15f) {
        make.Add("Belly", B::Spine, P::Sphere, {0.0f, 0.08f, 0.05f * shape.belly},
                 {0.27f * shape.belly, 0.26f, 0.2f * shape.belly}, C::Shirt);
    }
    make.Add("Chest", B::Chest, P::Cube, {0.0f, 0.12f, 0.0f},
             {0.34f * shape.shoulders, 0.27f, 0.2f}, C::Shirt, 0.25f);
    // The chest is 0.2 deep, so its front lies at 0.1. The tie, 0.01 thick and centred at 0.104,
    // sticks out just enough to be seen.
    if (shape.tie) {
        make.Add("Tie", B::Chest, P::Cube, {0.0f, 0.12f, 0.104f}, {0.05f, 0.2f, 0.01f}, C::Accent);
    }
    make.Add("Neck", B::Neck, P::Cylinder, {0.0f, 0.04f, 0.0f}, {0.09f, 0.05f, 0.09f}, C::Skin,
             0.3f);
}

// Sleeves are mostly a choice of colour. Long paints the whole arm as shirt and None paints it as
// skin. Short keeps the shoulder as shirt, leaves the rest skin and adds a separate tube of cloth.
void AddArms(PartMaker& make, const BodyShape& shape) {
    const float thick = shape.limbs;
    const C upper = shape.sleeves == Sleeves::None ? C::Skin : C::Shirt;
    const C lower = shape.sleeves == Sleeves::Long ? C::Shirt : C::Skin;
    make.Pair("Shoulder", B::LeftUpperArm, P::Sphere, {0.0f, -0.01f, 0.0f},
              glm::vec3(0.12f * thick), shape.sleeves == Sleeves::None ? C::Skin : C::Shirt, 0.5f);
    make.Pair("Upper Arm", B::LeftUpperArm, P::Capsule, {0.0f, -0.14f, 0.0f},
              {0.085f * thick, 0.14f, 0.085f * thick},
              shape.sleeves == Sleeves::Long ? C::Shirt : C::Skin, 0.5f);
    // At 0.105 against the arm's 0.085 the tube wraps the upper arm, and both grow with the limb
    // thickness, so the arm doesn't poke through.
    if (shape.sleeves == Sleeves::Short) {
        make.Pair("Sleeve", B::LeftUpperArm, P::Cylinder, {0.0f, -0.06f, 0.0f},
                  {0.105f * thick, 0.06f, 0.105f * thick}, upper, 0.5f);
    }
    make.Pair("Forearm", B::LeftForearm, P::Capsule, {0.0f, -0.125f, 0.0f},
              {0.075f * thick, 0.125f, 0.075f * thick}, lower, 0.4f);
    // Gloves replace the hands and bring a cuff with them. Neither gloves nor hands scale with the
    // limb thickness.
    if (shape.gloves) {
        make.Add("Glove L", B::LeftHand, P::Sphere, {0.0f, -0.07f, 0.01f}, {0.17f, 0.17f, 0.17f},
                 C::Accent);
        make.Add("Glove R", B::RightHand, P::Sphere, {0.0f, -0.07f, 0.01f}, {0.17f, 0.17f, 0.17f},
                 C::Accent);
        make.Pair("Cuff", B::LeftHand, P::Cylinder, {0.0f, 0.0f, 0.0f}, {0.1f, 0.03f, 0.1f},
                  C::Detail);
    } else {
        make.Pair("Hand", B::LeftHand, P::Sphere, {0.0f, -0.05f, 0.0f}, {0.09f, 0.1f, 0.07f},
                  C::Skin);
    }
}

void AddLegs(PartMaker& make, const BodyShape& shape) {
    const float thick = shape.limbs;
    // Shorts and skirts both bare the thigh and the shin; the cloth itself is an extra part.
    const bool bareLegs = shape.legwear != Legwear::Trousers;
    make.Pair("Thigh", B::LeftThigh, P::Capsule, {0.0f, -0.21f, 0.0f},
              {0.12f * thick, 0.21f, 0.12f * thick}, bareLegs ? C::Skin : C::Pants, 0.35f);
    if (shape.legwear == Legwear::Shorts) {
        make.Pair("Shorts", B::LeftThigh, P::Cylinder, {0.0f, -0.08f, 0.0f},
                  {0.145f * thick, 0.09f, 0.145f * thick}, C::Pants, 0.35f);
    }
    make.Pair("Shin", B::LeftShin, P::Capsule, {0.0f, -0.2f, 0.0f},
              {0.095f * thick, 0.2f, 0.095f * thick}, bareLegs ? C::Skin : C::Pants, 0.25f);
    // The foot is shifted 0.05 forward so that more of it lies ahead of the ankle than behind. Its
    // size ignores the limb thickness.
    make.Pair("Foot", B::LeftFoot, P::Cube, {0.0f, -0.05f, 0.05f}, {0.1f, 0.07f, 0.23f}, C::Shoes);
}

void AddHair(PartMaker& make, const BodyShape& shape) {
    const float h = shape.head;
    if (shape.hair == Hair::None) {
        return;
    }
    // Every hairstyle shares this top piece, and the switch below adds to it. Short has no case of
    // its own because this piece is all it needs.
    make.Add("Hair", B::Head, P::Cube, {0.0f, 0.225f * h, -0.012f},
             glm::vec3(0.25f, 0.1f, 0.26f) * h, C::Hair);
    switch (shape.hair) {
    case Hair::Long:
        make.Add("Hair Back", B::Head, P::Cube, {0.0f, 0.1f * h, -0.095f * h},
                 glm::vec3(0.25f, 0.3f, 0.08f) * h, C::Hair);
        break;
    case Hair::Ponytail:
        make.Add("Ponytail", B::Head, P::Capsule, {0.0f, 0.1f * h, -0.16f * h},
                 glm::vec3(0.07f, 0.1f, 0.07f) * h, C::Hair, 0.0f, {25.0f, 0.0f, 0.0f});
        break;
    case Hair::Bun:
        make.Add("Bun", B::Head, P::Sphere, {0.0f, 0.27f * h, -0.07f * h}, glm::vec3(0.12f) * h,
                 C::Hair);
        break;
    case Hair::Spiky:
        // Gives Spike 0, 1 and 2 at x = -0.07, 0 and 0.07 times the head size, tilted by 15, 0 and
        // -15 degrees, so the outer two lean opposite ways.
        for (int spike = -1; spike <= 1; ++spike) {
            make.Add("Spike " + std::to_string(spike + 1), B::Head, P::Cube,
                     {0.07f * spike * h, 0.29f * h, 0.0f}, glm::vec3(0.05f, 0.1f, 0.05f) * h,
                     C::Hair, 0.0f, {0.0f, 45.0f, -15.0f * spike});
        }
        break;
    default:
        break;
    }
}

// Headwear goes over the hair without removing it, so each piece has to be large enough to cover
// the hair's top or sit around it. The police cap, for one, is 0.28 wide over hair of 0.25.
void AddHeadwear(PartMaker& make, const BodyShape& shape) {
    const float h = shape.head;
    switch (shape.headwear) {
    case Headwear::CopCap:
        make.Add("Cap", B::Head, P::Cylinder, {0.0f, 0.26f * h, 0.0f},
                 glm::vec3(0.28f, 0.045f, 0.28f) * h, C::Accent);
        make.Add("Visor", B::Head, P::Cube, {0.0f, 0.23f * h, 0.14f * h},
                 glm::vec3(0.2f, 0.02f, 0.1f) * h, C::Detail);
        break;
    case Headwear::Cap:
        make.Add("Cap", B::Head, P::Sphere, {0.0f, 0.235f * h, 0.0f},
                 glm::vec3(0.265f, 0.15f, 0.275f) * h, C::Accent);
        make.Add("Visor", B::Head, P::Cube, {0.0f, 0.215f * h, 0.15f * h},
                 glm::vec3(0.2f, 0.02f, 0.12f) * h, C::Accent);
        break;
    case Headwear::Beanie:
        make.Add("Beanie", B::Head, P::Sphere, {0.0f, 0.24f * h, -0.005f},
                 glm::vec3(0.27f, 0.19f, 0.27f) * h, C::Accent);
        break;
    case Headwear::Headband:
        make.Add("Headband", B::Head, P::Cylinder, {0.0f, 0.19f * h, 0.0f},
                 glm::vec3(0.25f, 0.025f, 0.265f) * h, C::Accent);
        break;
    case Headwear::ChefHat:
        make.Add("Chef Hat", B::Head, P::Cylinder, {0.0f, 0.33f * h, 0.0f},
                 glm::vec3(0.25f, 0.1f, 0.25f) * h, C::Accent);
        make.Add("Chef Hat Top", B::Head, P::Sphere, {0.0f, 0.45f * h, 0.0f},
                 glm::vec3(0.3f, 0.15f, 0.3f) * h, C::Accent);
        break;
    case Headwear::Bandana:
        make.Add("Bandana", B::Head, P::Cube, {0.0f, 0.23f * h, -0.01f},
                 glm::vec3(0.26f, 0.08f, 0.27f) * h, C::Accent);
        make.Add("Bandana Knot", B::Head, P::Cube, {0.0f, 0.2f * h, -0.14f * h},
                 glm::vec3(0.06f, 0.1f, 0.03f) * h, C::Accent, 0.0f, {20.0f, 0.0f, 0.0f});
        break;
    // Listed in place of a default, so that a compiler can warn when a new kind of headwear has no
    // case.
    case Headwear::None:
        break;
    }
}

void AddHead(PartMaker& make, const BodyShape& shape) {
    // Sizes and nearly all offsets are multiplied by the head size, which keeps eyes, nose, hair
    // and hats on the surface of a bigger or smaller head.
    const float h = shape.head;
    make.Add("Head", B::Head, P::Sphere, {0.0f, 0.13f * h, 0.01f},
             glm::vec3(0.23f, 0.26f, 0.24f) * h, C::Skin);
    make.Pair("Eye", B::Head, P::Cube, {-0.05f * h, 0.15f * h, 0.118f * h},
              glm::vec3(0.035f, 0.045f, 0.02f) * h, C::Detail);
    make.Add("Nose", B::Head, P::Cube, {0.0f, 0.11f * h, 0.13f * h},
             glm::vec3(0.03f, 0.045f, 0.03f) * h, C::Skin);
    AddHair(make, shape);
    AddHeadwear(make, shape);
}

// Makes a new material on every call, so recolouring one style leaves the others alone.
std::shared_ptr<engine::Material> Paint(const std::string& name, glm::vec4 color) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->glossiness = 0.12f;
    return material;
}

} // namespace

game::BodyStylePointer MakeBodyStyle(const BodyShape& shape) {
    auto style = std::make_shared<BodyStyle>();
    style->name = shape.name;
    style->skeleton = CharacterSkeleton();
    style->scale = shape.height;
    PartMaker make{style->parts};
    AddTorso(make, shape);
    AddArms(make, shape);
    AddLegs(make, shape);
    AddHead(make, shape);
    const BodyPalette& colors = shape.colors;
    // The order is a contract: entry n here, name n in ROLES and value n of BodyColor must mean
    // the same role, or parts get the wrong paint. The last entry, a near-black for eyes, cuffs
    // and the police visor, is fixed and not part of BodyPalette.
    const std::array<glm::vec4, BODY_COLOR_COUNT> palette = {colors.skin,
                                                             colors.shirt,
                                                             colors.pants,
                                                             colors.shoes,
                                                             colors.hair,
                                                             colors.accent,
                                                             glm::vec4(0.1f, 0.1f, 0.12f, 1.0f)};
    constexpr std::array<const char*, BODY_COLOR_COUNT> ROLES = {"Skin", "Shirt",  "Pants", "Shoes",
                                                                 "Hair", "Accent", "Detail"};
    for (size_t role = 0; role < palette.size(); ++role) {
        // Material names join the style's name and the role, as in "Cop Shirt", so distinct shape
        // names keep them apart.
        style->materials[role] = Paint(shape.name + " " + ROLES[role], palette[role]);
    }
    return style;
}

} // namespace content::characters
