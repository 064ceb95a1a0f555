#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/shop/Category.h"
#include "game/shop/ItemConfig.h"
#include "game/shop/ShopLinks.h"

#include <memory>
#include <vector>

namespace game {

// The game's side of the shop, on the menu's shop button: it opens the shop with the game's
// catalogue at every load, pays in coins, saves on purchase and close, hides the main canvas
// while the shop is open and dresses the player when the item in use changes.
class SkinShopbutton : public engine::Component {
public:
    // Before this level index the button is hidden; the shop still dresses the player.
    static constexpr int FIRST_SHOP_LEVEL = 3;
    // Skins the first reward track kept under this prefix before the shop held them.
    static constexpr const char* OLD_REWARD_SKIN_KEY = "RewardSkin_";

    std::shared_ptr<const Palvex::Shop::ShopStructureScriptable> m_ShopStruct;
    std::shared_ptr<const Palvex::Shop::Items<Palvex::Shop::ItemConfig>> m_ItemsList;

    // Whether the remote flags offer the category: "Skins" with ShopSkinCurrency,
    // "Accessories" with ShopSkinProgression.
    static bool CategoryOffered(const Palvex::Shop::Category& category);
    // Each category's pages in order take the configs tagged with the category's name, a
    // page's grid at a time; accessories are linked first, so an item tagged with both is an
    // accessory.
    static Palvex::Shop::ConfigLinks
    BuildLinks(const Palvex::Shop::ShopStructure& structure,
               const std::vector<Palvex::Shop::ItemConfigPointer>& configs);

    // The button's click: the shop opens on its first offered category.
    void OpenShop();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    double UpdateCurrency(Palvex::Shop::PaymentType type) const;
    bool Pay(Palvex::Shop::PaymentType type, double cost) const;
    bool Reward(Palvex::Shop::RewardType type, double quantity) const;
    void SaveShop(const Palvex::Shop::PagePointer& page) const;
    void OnShowShop(const Palvex::Shop::CategoryPointer& category) const;
    void OnHideShop() const;
    void OnItemSelectionChanged(const Palvex::Shop::ItemPointer& item, bool isSelected) const;

private:
    void Subscribe();
    void MigrateOldRewardSkins() const;
    static void DressPlayer();

    bool subscribed_ = false;
    engine::Event<Palvex::Shop::PagePointer>::Subscription paymentSubscription_;
    engine::Event<Palvex::Shop::CategoryPointer>::Subscription showSubscription_;
    engine::Event<>::Subscription hideSubscription_;
    engine::Event<Palvex::Shop::ItemPointer, bool>::Subscription selectionSubscription_;
};

} // namespace game
