/*
 * Holds the palette for street objects as one lazily made material per function. Each function
 * keeps its material in a local static, so the first call creates it through FlatMaterial and
 * later calls return the same one. Callers share these objects: changing a colour or gloss on one
 * at run time shows on everything drawn with it. The four colour numbers are red, green, blue and
 * alpha, and the last argument is glossiness.
 */
#include "content/street/HazardMaterials.h"

#include "content/street/HazardParts.h"
#include "engine/render/Material.h"

namespace content::street {

// The reference stays valid until the statics are destroyed at program exit, so callers may keep
// it or copy the pointer. The same holds for the functions below.
const std::shared_ptr<engine::Material>& SawSteel() {
    static const auto material = FlatMaterial("Saw Steel", {0.86f, 0.88f, 0.92f, 1.0f}, 0.9f);
    return material;
}

const std::shared_ptr<engine::Material>& SawRail() {
    static const auto material = FlatMaterial("Saw Rail", {0.86f, 0.12f, 0.1f, 1.0f}, 0.3f);
    return material;
}

const std::shared_ptr<engine::Material>& GloveRed() {
    static const auto material = FlatMaterial("Glove Red", {0.92f, 0.1f, 0.1f, 1.0f}, 0.5f);
    return material;
}

const std::shared_ptr<engine::Material>& SpringMetal() {
    static const auto material = FlatMaterial("Spring Metal", {0.55f, 0.57f, 0.62f, 1.0f}, 0.7f);
    return material;
}

// Nearly the same yellow as WarningBand, but a separate material, so the two can be tuned apart.
const std::shared_ptr<engine::Material>& PlateYellow() {
    static const auto material = FlatMaterial("Plate Yellow", {1.0f, 0.84f, 0.1f, 1.0f}, 0.2f);
    return material;
}

const std::shared_ptr<engine::Material>& ButtonGreen() {
    static const auto material = FlatMaterial("Button Green", {0.2f, 0.85f, 0.25f, 1.0f}, 0.4f);
    return material;
}

const std::shared_ptr<engine::Material>& ButtonRed() {
    static const auto material = FlatMaterial("Button Red", {0.95f, 0.15f, 0.12f, 1.0f}, 0.4f);
    return material;
}

const std::shared_ptr<engine::Material>& RampOrange() {
    static const auto material = FlatMaterial("Ramp Orange", {1.0f, 0.5f, 0.08f, 1.0f}, 0.2f);
    return material;
}

const std::shared_ptr<engine::Material>& ArrowGreen() {
    static const auto material = FlatMaterial("Arrow Green", {0.25f, 1.0f, 0.3f, 1.0f}, 0.2f);
    return material;
}

// Used for the crate boards and also for the boards of the wood fence, so a new tint changes both.
const std::shared_ptr<engine::Material>& CrateWood() {
    static const auto material = FlatMaterial("Crate Wood", {0.78f, 0.55f, 0.3f, 1.0f}, 0.1f);
    return material;
}

// Marks the slow crate, and serves as stripe and post colour on the wood fence.
const std::shared_ptr<engine::Material>& CrateBand() {
    static const auto material = FlatMaterial("Crate Band", {0.5f, 0.33f, 0.18f, 1.0f}, 0.1f);
    return material;
}

// Colours both the bands and the coin of the coin crate, which is what sets it apart from the slow
// crate.
const std::shared_ptr<engine::Material>& CoinGold() {
    static const auto material = FlatMaterial("Coin Gold", {1.0f, 0.8f, 0.15f, 1.0f}, 0.9f);
    return material;
}

const std::shared_ptr<engine::Material>& BarrelRed() {
    static const auto material = FlatMaterial("Barrel Red", {0.85f, 0.1f, 0.08f, 1.0f}, 0.5f);
    return material;
}

const std::shared_ptr<engine::Material>& WarningBand() {
    static const auto material = FlatMaterial("Warning Band", {1.0f, 0.85f, 0.1f, 1.0f}, 0.3f);
    return material;
}

// Pairs with FenceStripe: the city fence has white boards with red stripes, and the painted fence
// swaps the two.
const std::shared_ptr<engine::Material>& FenceWhite() {
    static const auto material = FlatMaterial("Fence White", {0.95f, 0.95f, 0.95f, 1.0f}, 0.2f);
    return material;
}

const std::shared_ptr<engine::Material>& FenceStripe() {
    static const auto material = FlatMaterial("Fence Stripe", {0.95f, 0.2f, 0.12f, 1.0f}, 0.2f);
    return material;
}

// The posts of both the city and the works fence use this, whatever their boards look like.
const std::shared_ptr<engine::Material>& ConcreteGrey() {
    static const auto material = FlatMaterial("Concrete Grey", {0.66f, 0.66f, 0.68f, 1.0f}, 0.1f);
    return material;
}

// Close to CoinGold in colour and equal in gloss, yet its own object, so keys can change without
// touching coins.
const std::shared_ptr<engine::Material>& KeyGold() {
    static const auto material = FlatMaterial("Key Gold", {1.0f, 0.82f, 0.2f, 1.0f}, 0.9f);
    return material;
}

const std::shared_ptr<engine::Material>& VaseBlue() {
    static const auto material = FlatMaterial("Vase Blue", {0.2f, 0.45f, 0.95f, 1.0f}, 0.7f);
    return material;
}

const std::shared_ptr<engine::Material>& CarBody() {
    static const auto material = FlatMaterial("Car Body", {0.15f, 0.55f, 0.95f, 1.0f}, 0.6f);
    return material;
}

// Also used outside cars, as the dark stripe on the works fence and the rim around the booster
// pad.
const std::shared_ptr<engine::Material>& CarGlass() {
    static const auto material = FlatMaterial("Car Glass", {0.2f, 0.25f, 0.32f, 1.0f}, 0.9f);
    return material;
}

const std::shared_ptr<engine::Material>& Tyre() {
    static const auto material = FlatMaterial("Tyre", {0.12f, 0.12f, 0.13f, 1.0f}, 0.1f);
    return material;
}

} // namespace content::street
