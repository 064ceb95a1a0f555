/*
 * Runs one item tile: it draws the locked, partial or unlocked state, passes toggle changes to the
 * shop and reacts to unlock events. Initialize links the item, the toggle group and the event;
 * after that, OnToggle and OnItemUnlocked drive the tile. isSelected holds the last state
 * reported, so the shop hears of real changes only.
 */
#include "game/shop/ui/ItemVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shop/Shop.h"

#include <cmath>

namespace game::Palvex::Shop::UI {

namespace {

// Added to full scale at the peak, so the shard grows to 1.35.
constexpr float SHARD_PUNCH = 0.35f;
constexpr float SHARD_SECONDS = 0.45f;

// Rounds down so that a part-filled amount does not look complete: 2.9 of 3 shows as 2/3.
std::string Count(const double value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}

} // namespace

void ItemVisual::Initialize(ItemPointer item, engine::ToggleGroup* const group) {
    Item = std::move(item);
    if (toggle) {
        toggle->SetGroup(group);
        toggle->onValueChanged.Subscribe([this](const bool value) { OnToggle(value); });
    }
    UpdateUI();
    if (toggle && Item->IsUsed()) {
        // Set silently because the shop already has this item in use. OnToggle does not run, so
        // the flag and highlight are set by hand.
        toggle->SetIsOnWithoutNotify(true);
        isSelected = true;
        SetHighlighted(true);
    }
    subscriptions_.Add(Shop::itemUnlocked,
                       [this](const ItemPointer& unlocked, const bool autoSelect) {
                           OnItemUnlocked(unlocked, autoSelect);
                       });
}

void ItemVisual::UpdateUI() {
    if (Item == nullptr) {
        return;
    }
    const bool unlocked = Item->IsMaxedOut();
    if (backgroundImage) {
        backgroundImage->color = color;
    }
    if (collectibleIcon) {
        collectibleIcon->sprite =
            unlocked || alwaysDisplayCollectibleIcon ? Item->Icon() : defaultSprite;
    }
    if (toggle) {
        toggle->interactable = unlocked;
    }
    if (lockedImage) {
        lockedImage->SetActive(alwaysDisplayCollectibleIcon && !unlocked);
    }
    if (quantity) {
        // The counter is for items that need more than one unit; its parent object is hidden with
        // it.
        const bool partial = !unlocked && Item->MaxAmount() > 1.0;
        if (engine::Transform* const parent = quantity->transform().parent()) {
            parent->gameObject().SetActive(partial);
        }
        quantity->SetText(Count(Item->Amount()) + "/" + Count(Item->MaxAmount()));
    }
}

void ItemVisual::SetHighlighted(const bool highlighted) {
    transform().SetLocalScale(glm::vec3(highlighted ? SELECTED_SCALE : 1.0f));
}

void ItemVisual::SetRouletteMark(const bool marked) {
    SetHighlighted(marked);
    if (backgroundImage) {
        backgroundImage->color = marked ? rouletteColor : color;
    }
}

bool ItemVisual::IsOn() const {
    return toggle && toggle->isOn();
}

void ItemVisual::OnToggle(const bool value) {
    // A press on the tile in use leaves it in use: a category keeps the item it wears.
    engine::ToggleGroup* const group = toggle ? toggle->group() : nullptr;
    // When another tile takes over, the group has a toggle on and this tile's switch-off goes
    // through.
    if (!value && group != nullptr && !group->AnyTogglesOn()) {
        toggle->SetIsOnWithoutNotify(true);
        return;
    }
    SetHighlighted(value);
    if (value == isSelected) {
        return;
    }
    isSelected = value;
    Shop::UpdateItemSelectionState(Item, value);
}

void ItemVisual::OnItemUnlocked(const ItemPointer& item, const bool autoSelect) {
    // The event reaches every subscribed tile, so each one filters for its own item.
    if (item != Item) {
        return;
    }
    UpdateUI();
    if (!Item->IsMaxedOut()) {
        PlayShardAnimation();
    } else if (autoSelect && toggle) {
        // UpdateUI has already made the toggle interactable. Unlike the silent call in Initialize,
        // this one lets OnToggle report the selection.
        toggle->SetIsOn(true);
    }
}

void ItemVisual::PlayShardAnimation() {
    if (!shardAnimation || !shardAnimation->activeInHierarchy()) {
        return;
    }
    engine::Transform& shard = shardAnimation->transform();
    // Stops a running animation, so two quick unlocks do not both drive the scale.
    engine::Tween::Kill(shard);
    shard.SetLocalScale(glm::vec3(0.0f));
    // Grows from 0 to 1.35 in 0.225 seconds and shrinks back to 0 in the same time, leaving the
    // shard invisible.
    engine::Tween::Sequence()
        ->Append(engine::Tween::Scale(shard, 1.0f + SHARD_PUNCH, SHARD_SECONDS * 0.5f))
        ->Append(engine::Tween::Scale(shard, 0.0f, SHARD_SECONDS * 0.5f));
}

} // namespace game::Palvex::Shop::UI
