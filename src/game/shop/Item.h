#pragma once

#include "game/shop/ItemConfig.h"

#include <memory>
#include <string>

namespace game::Palvex::Shop {

// The stored part of an item.
struct ItemProgress {
    int configId = 0;
    double currentValue = 0.0;
    // Whether the item is the one in use in its category.
    bool isUsed = false;

    std::string ToString() const;
};

using ItemProgressPointer = std::shared_ptr<ItemProgress>;

// A config paired with its progress, both kept by reference.
class Item {
public:
    Item(ItemConfigPointer config, ItemProgressPointer progress);

    int Id() const { return config_->id; }
    const std::string& Name() const { return config_->name; }
    const std::vector<Label>& Tags() const { return config_->tags; }
    const engine::Sprite& Icon() const { return config_->icon; }
    const std::shared_ptr<const ItemsComposition>& Composition() const {
        return config_->composition;
    }
    double BaseAmount() const { return config_->baseValue; }
    double MaxAmount() const { return config_->maxValue; }
    bool Enable() const { return config_->enable; }
    double Amount() const { return progress_->currentValue; }
    void SetAmount(const double amount) { progress_->currentValue = amount; }
    bool IsUsed() const { return progress_->isUsed; }
    void SetIsUsed(const bool used) { progress_->isUsed = used; }
    // What unlocked means throughout the shop.
    bool IsMaxedOut() const { return Amount() >= MaxAmount(); }

    const ItemConfigPointer& config() const { return config_; }
    const ItemProgressPointer& progress() const { return progress_; }
    std::string ToString() const;

private:
    ItemConfigPointer config_;
    ItemProgressPointer progress_;
};

using ItemPointer = std::shared_ptr<Item>;

} // namespace game::Palvex::Shop
