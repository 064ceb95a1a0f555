/*
 * Builds the street's ramp and the arrow shown over it from tilted groups of cubes. Deck, sides
 * and chevrons each hang from an empty child at the root's origin, so a single rotation on that
 * child tilts the whole group about the ramp's near edge. Forward, and uphill, is local +z.
 */
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/feedback/SinusScaler.h"
#include "game/street/RampScript.h"

namespace content::street {

namespace {

constexpr float RAMP_WIDTH = 2.6f;
constexpr float RAMP_LENGTH = 3.2f;
constexpr float RAMP_RISE_DEGREES = -14.0f;
constexpr int CHEVRONS = 3;

// Two bars mirrored about x = 0. Their opposite 40 degree yaws swing the outer ends back, so the
// inner ends meet in a point facing uphill.
void AddChevron(engine::GameObject& parent, const float z, const float lift) {
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(parent, "Chevron", engine::PrimitiveType::Cube, {side * 0.32f, lift, z},
                {0.75f, 0.04f, 0.2f}, {0.0f, side * 40.0f, 0.0f}, FenceWhite());
    }
}

} // namespace

// Children: 0 the deck, 1 and 2 the sides, 3 the chevrons; the green arrow of a player's first
// ramps becomes child 4, which the pop-up hides.
void BuildRamp(engine::GameObject& root) {
    root.tag = "ramp";
    // Covers z 0 to 1.6, the lower half of the ramp, across its full width.
    auto* trigger = root.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 0.5f, 0.8f),
                                                           glm::vec3(RAMP_WIDTH, 1.0f, 1.6f));
    trigger->SetTrigger(true);
    root.AddComponent<game::RampScript>();

    engine::GameObject& deck = AddChild(root, "Deck");
    deck.transform().SetLocalEulerAngles({RAMP_RISE_DEGREES, 0.0f, 0.0f});
    // Shifted by half its length, the board starts at the pivot; at 14 degrees its far end rises
    // about 0.77.
    AddPart(deck, "Board", engine::PrimitiveType::Cube, {0.0f, 0.05f, RAMP_LENGTH / 2.0f},
            {RAMP_WIDTH, 0.1f, RAMP_LENGTH}, glm::vec3(0.0f), RampOrange());
    // The left side must come first to be child 1. Both tilt half as steeply as the deck, and
    // their inner faces sit flush with the board's edges at x = ±1.3.
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& wall = AddChild(root, side < 0.0f ? "SideL" : "SideR");
        wall.transform().SetLocalEulerAngles({RAMP_RISE_DEGREES / 2.0f, 0.0f, 0.0f});
        AddPart(wall, "Cheek", engine::PrimitiveType::Cube,
                {side * (RAMP_WIDTH / 2.0f + 0.05f), 0.2f, RAMP_LENGTH / 2.0f},
                {0.1f, 0.4f, RAMP_LENGTH}, glm::vec3(0.0f), CrateBand());
    }
    engine::GameObject& chevrons = AddChild(root, "Chevrons");
    chevrons.transform().SetLocalEulerAngles({RAMP_RISE_DEGREES, 0.0f, 0.0f});
    for (int i = 0; i < CHEVRONS; ++i) {
        // Rows fall at z 0.7, 1.6 and 2.5. The board's top is at 0.1, so bars 0.04 thick centred
        // at 0.11 show 0.03 above it.
        AddChevron(chevrons, 0.7f + 0.9f * static_cast<float>(i), 0.11f);
    }
}

// A big green arrow over the ramp, pointing up the street and gently pulsing.
void BuildGreenArrow(engine::GameObject& root) {
    engine::GameObject& arrow = AddChild(root, "Arrow", {0.0f, 0.8f, 1.5f});
    // Lifts the arrow's +z tip 60 degrees above the street.
    arrow.transform().SetLocalEulerAngles({-60.0f, 0.0f, 0.0f});
    AddPart(arrow, "Shaft", engine::PrimitiveType::Cube, {0.0f, 0.0f, -0.35f}, {0.35f, 0.12f, 0.9f},
            glm::vec3(0.0f), ArrowGreen());
    for (const float side : {-1.0f, 1.0f}) {
        // These bars are long in z, so the yaw signs are opposite to the chevrons' for a point
        // that also faces +z.
        AddPart(arrow, "Head", engine::PrimitiveType::Cube, {side * 0.22f, 0.0f, 0.2f},
                {0.32f, 0.12f, 0.75f}, {0.0f, side * -40.0f, 0.0f}, ArrowGreen());
    }
    auto* pulse = arrow.AddComponent<game::SinusScaler>();
    pulse->Set(0.12f, 5.0f);
}

} // namespace content::street
