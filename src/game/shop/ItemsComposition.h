#pragma once

#include <glm/glm.hpp>
#include <string>

namespace game::Palvex::Shop {

// How an item is shown in the shop's 3D preview.
struct ItemShopPreview {
    // Template of the preview model; empty shows the item's icon instead.
    std::string _3dPreview;
    float _CameraScale = 1.0f;
    glm::vec3 _CameraPosition{0.0f};
    // Frame the model automatically instead of the scale and position above.
    bool _AutoPoSc = true;
};

// How an item looks: the shop only reads its preview; the game knows the kinds.
class ItemsComposition {
public:
    virtual ~ItemsComposition() = default;

    ItemShopPreview m_ShopPreview;
};

} // namespace game::Palvex::Shop
