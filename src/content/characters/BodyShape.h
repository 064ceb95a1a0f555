#pragma once

#include "game/characters/BodyStyle.h"

#include <string>

namespace content::characters {

enum class Hair { None, Short, Long, Ponytail, Bun, Spiky };
enum class Headwear { None, CopCap, Cap, Beanie, Headband, ChefHat, Bandana };
enum class Sleeves { Long, Short, None };
enum class Legwear { Trousers, Shorts, Skirt };

struct BodyPalette {
    glm::vec4 skin{0.96f, 0.78f, 0.62f, 1.0f};
    glm::vec4 shirt{0.25f, 0.55f, 0.95f, 1.0f};
    glm::vec4 pants{0.30f, 0.32f, 0.40f, 1.0f};
    glm::vec4 shoes{0.18f, 0.16f, 0.16f, 1.0f};
    glm::vec4 hair{0.35f, 0.22f, 0.12f, 1.0f};
    glm::vec4 accent{0.90f, 0.20f, 0.20f, 1.0f};
};

// A humanoid body in a few numbers; 1 is the average build.
struct BodyShape {
    std::string name;
    float height = 1.0f;
    float shoulders = 1.0f;
    float belly = 1.0f;
    float hips = 1.0f;
    float limbs = 1.0f; // thickness of arms and legs
    float head = 1.0f;
    Hair hair = Hair::Short;
    Headwear headwear = Headwear::None;
    Sleeves sleeves = Sleeves::Short;
    Legwear legwear = Legwear::Trousers;
    bool gloves = false; // big boxing gloves, parts "Glove L" and "Glove R"
    bool tie = false;
    BodyPalette colors;
};

game::BodyStylePointer MakeBodyStyle(const BodyShape& shape);

} // namespace content::characters
