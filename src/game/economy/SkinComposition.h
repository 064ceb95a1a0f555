#pragma once

#include "game/feedback/SoundInfo.h"
#include "game/shop/ItemsComposition.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace game {

// What a worn item puts on the character; templates are named, empty for none.
struct SkinComposition {
    // Hide the bare gloves while this item is worn.
    bool _HideOriginalRenderer = false;
    std::string _Hat;
    glm::vec3 _HatOffsetPosition{0.0f};
    glm::vec3 _HatOffsetRotation{0.0f};
    std::string _WeaponLeft;
    glm::vec3 _WeaponOffsetPositionLeft{0.0f};
    glm::vec3 _WeaponOffsetRotationLeft{0.0f};
    bool _MirrorLeft = false;
    std::string _WeaponRight;
    glm::vec3 _WeaponOffsetPositionRight{0.0f};
    glm::vec3 _WeaponOffsetRotationRight{0.0f};
    bool _MirrorRight = false;
    // Slap sounds of the item; none keeps the current ones.
    std::vector<SoundInfo> _Audio;
};

// An item worn as objects on the head and in the hands.
class SkinCompoScriptable : public Palvex::Shop::ItemsComposition {
public:
    SkinComposition m_Composition;
};

// An item that paints the character's body.
class SkinMatCompositionScriptable : public Palvex::Shop::ItemsComposition {
public:
    std::shared_ptr<engine::Material> m_SkinMaterial;
};

} // namespace game
