/*
 * Builds a booster pad from a generated picture, without any image asset. ChevronTexture paints
 * the pixels once, PadMaterial wraps them in a material that all pads share, and BuildBooster lays
 * that on a flat plane inside a wider dark rim. The root holds the trigger and the script, while
 * the visible parts are children, so their scales do not touch the trigger.
 */
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/street/BoosterScript.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace content::street {

namespace {

constexpr int CHEVRON_TEXELS = 32;
constexpr glm::vec3 PAD_SIZE{2.0f, 1.0f, 2.8f};
// Two chevrons along the pad, scrolling towards the runner's way.
constexpr float CHEVRON_REPEATS = 2.0f;

// One white chevron pointing up the texture on cyan.
std::shared_ptr<engine::Texture> ChevronTexture() {
    // Four bytes per texel, row after row: the last texel starts at (31 * 32 + 31) * 4 = 4092 and
    // fills the buffer up to byte 4095.
    std::vector<std::uint8_t> rgba(CHEVRON_TEXELS * CHEVRON_TEXELS * 4);
    for (int y = 0; y < CHEVRON_TEXELS; ++y) {
        for (int x = 0; x < CHEVRON_TEXELS; ++x) {
            // Half a texel is added to sample at texel centres, which keeps the picture symmetric:
            // u runs from about -0.484 to 0.484.
            const float u = (static_cast<float>(x) + 0.5f) / CHEVRON_TEXELS - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / CHEVRON_TEXELS;
            // Adding the distance from the middle bends a flat band into a V. At the centre it is
            // white for v between 0.45 and 0.75, at u = 0.4 between 0.09 and 0.39, so the tip lies
            // at the higher v.
            const float arm = v + std::abs(u) * 0.9f;
            const bool white = std::abs(u) < 0.42f && arm > 0.45f && arm < 0.75f;
            const size_t at = static_cast<size_t>((y * CHEVRON_TEXELS + x) * 4);
            rgba[at + 0] = white ? 255 : 30;
            rgba[at + 1] = white ? 255 : 225;
            rgba[at + 2] = 255;
            rgba[at + 3] = 255;
        }
    }
    auto texture =
        std::make_shared<engine::Texture>(CHEVRON_TEXELS, CHEVRON_TEXELS, std::move(rgba));
    // Nearest filtering keeps the edges of this small texture hard instead of blurring them.
    texture->filter = engine::TextureFilter::Nearest;
    return texture;
}

const std::shared_ptr<engine::Material>& PadMaterial() {
    // The static is filled on the first call, so the texture is painted once however many pads are
    // built.
    static const auto material = [] {
        auto made = std::make_shared<engine::Material>("Booster Chevrons");
        made->texture = ChevronTexture();
        made->textureScale = {1.0f, CHEVRON_REPEATS};
        made->unlit = true;
        return made;
    }();
    return material;
}

} // namespace

// A cyan pad tagged "booster" whose chevrons scroll.
void BuildBooster(engine::GameObject& root) {
    root.tag = "booster";
    auto* trigger =
        root.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, PAD_SIZE.y / 2.0f, 0.0f), PAD_SIZE);
    trigger->SetTrigger(true);
    // The pad lies at 0.03 and the top of the rim at 0.02; the small gap keeps the two surfaces
    // from flickering through each other.
    engine::GameObject& pad = AddChild(root, "Pad", {0.0f, 0.03f, 0.0f});
    // The plane primitive is 10 units a side.
    pad.transform().SetLocalScale({PAD_SIZE.x / 10.0f, 1.0f, PAD_SIZE.z / 10.0f});
    pad.AddComponent<engine::MeshFilter>(engine::Primitives::Plane());
    pad.AddComponent<engine::MeshRenderer>(PadMaterial());
    // The rim is 0.2 larger than the pad in both directions, so 0.1 of it shows on each side.
    AddPart(root, "Rim", engine::PrimitiveType::Cube, {0.0f, 0.01f, 0.0f},
            {PAD_SIZE.x + 0.2f, 0.02f, PAD_SIZE.z + 0.2f}, glm::vec3(0.0f), CarGlass());
    root.AddComponent<game::BoosterScript>();
}

} // namespace content::street
