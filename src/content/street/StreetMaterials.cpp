/*
 * Supplies the shared materials for street characters, bicycles and sprint dust. Each accessor
 * builds its material on the first call and returns the same instance from then on, so a change
 * made through one user shows on everything that wears it.
 */
#include "content/street/StreetMaterials.h"

#include "engine/render/Material.h"

namespace content::street {

namespace {

// Starts from a fairly dull finish; the key carrier's shirt and the bicycle frame pass a higher
// glossiness to shine more.
std::shared_ptr<engine::Material> Make(const char* name, const glm::vec4 color,
                                       const float glossiness = 0.2f) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->glossiness = glossiness;
    return material;
}

} // namespace

const std::shared_ptr<engine::Material>& AthleticShirt() {
    static const auto material = Make("Athletic Shirt", {0.95f, 0.30f, 0.20f, 1.0f});
    return material;
}

const std::shared_ptr<engine::Material>& KeyCarrierShirt() {
    static const auto material = Make("Key Carrier Shirt", {1.0f, 0.80f, 0.10f, 1.0f}, 0.5f);
    return material;
}

const std::shared_ptr<engine::Material>& BicycleFrame() {
    static const auto material = Make("Bicycle Frame", {0.10f, 0.55f, 0.95f, 1.0f}, 0.6f);
    return material;
}

const std::shared_ptr<engine::Material>& BicycleTyre() {
    static const auto material = Make("Bicycle Tyre", {0.12f, 0.12f, 0.14f, 1.0f});
    return material;
}

const std::shared_ptr<engine::Material>& SprintDust() {
    // The lambda sets the extra flags inside the one-time initialisation, so no caller sees the
    // dust before it is transparent and unlit. The alpha of 0.8 needs the transparent flag to have
    // an effect.
    static const auto material = [] {
        auto dust = Make("Sprint Dust", {0.90f, 0.85f, 0.75f, 0.8f});
        dust->transparent = true;
        dust->unlit = true;
        return dust;
    }();
    return material;
}

} // namespace content::street
