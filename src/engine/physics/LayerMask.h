#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named object layers and masks over them. A mask has bit n set for layer n.
class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
    static constexpr std::uint32_t Nothing = 0u;
    static constexpr int IgnoreRaycastLayer = 2;
    // What ray casts and overlaps test when no mask is given.
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

    // The layer index of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are logged and left out.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a layer for content; an empty name clears it. Out-of-range layers are refused.
    static bool SetLayerName(int layer, std::string name);

    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < LayerCount ? 1u << layer : 0u;
    }
};

} // namespace engine
