/*
 * Maps layer names to indices and back, and combines named layers into a bit mask. All lookups
 * share one table, filled with the defaults on first use, so a rename through SetLayerName affects
 * every later lookup. An empty string marks a layer without a name.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// The layers every project starts with; content names the rest.
std::array<std::string, LayerMask::LayerCount> MakeDefaultNames() {
    std::array<std::string, LayerMask::LayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Ignore";
    names[9] = "NoPlayerCollision";
    return names;
}

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = MakeDefaultNames();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them, layer 3 in the default table.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (names[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return {};
    }
    return Names()[static_cast<size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            spdlog::warn("no layer named '{}'; it is left out of the mask", name);
            // An unknown name is skipped and the others still count; if none is known, the mask is
            // 0.
            continue;
        }
        mask |= Bit(layer);
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) {
        spdlog::warn("no layer {} to name '{}'", layer, name);
        return false;
    }
    const int existing = NameToLayer(name);
    // Giving a layer the name it already has is allowed. An empty name looks up as -1, so it never
    // clashes and clears the layer's name, even when other layers are unnamed too.
    if (existing >= 0 && existing != layer) {
        spdlog::warn("layer name '{}' is already layer {}; not giving it to layer {}", name,
                     existing, layer);
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

} // namespace engine
