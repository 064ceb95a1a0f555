#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/shop/Item.h"
#include "game/shop/ui/ShopSubscriptions.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
} // namespace engine

namespace game::Palvex::Shop::UI {

// One tile of a page: the item's icon once unlocked, a placeholder before, its count while
// partly unlocked, and a toggle that puts it in use.
class ItemVisual : public engine::Component {
public:
    static constexpr float SELECTED_SCALE = 1.1f;

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> collectibleIcon;
    engine::Ref<engine::GameObject> lockedImage;
    engine::Sprite defaultSprite;
    engine::Ref<engine::Toggle> toggle;
    glm::vec4 color{1.0f};
    // The background while the roulette stops on this tile.
    glm::vec4 rouletteColor{1.0f, 0.84f, 0.16f, 1.0f};
    engine::Ref<engine::Text> quantity;
    // Played after a partial unlock.
    engine::Ref<engine::GameObject> shardAnimation;
    ItemPointer Item;
    bool alwaysDisplayCollectibleIcon = false;
    bool isSelected = false;

    void Initialize(ItemPointer item, engine::ToggleGroup* group);
    void UpdateUI();
    void SetHighlighted(bool highlighted);
    // The roulette's mark: larger and in its colour.
    void SetRouletteMark(bool marked);
    bool IsOn() const;

private:
    void OnToggle(bool value);
    void OnItemUnlocked(const ItemPointer& item, bool autoSelect);
    void PlayShardAnimation();

    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
