/*
 * Connects the shop to the game's coins, player, canvas and saves. Awake installs the hooks that
 * other code asks through, then Start initializes the shop when a remote flag is on, moves old
 * reward skins into it, saves, subscribes and dresses the player. From then on the shop calls back
 * into this component to read the balance, pay, reward, and react to opening, closing and
 * selection. OnDestroy removes those callbacks, since they hold a pointer to this component.
 */
#include "game/economy/SkinShopbutton.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/economy/ShopRewardShop.h"
#include "game/feedback/Haptics.h"
#include "game/player/PlayerScript.h"
#include "game/player/SkinUpdater.h"
#include "game/sdk/Kelvari.h"
#include "game/shop/Shop.h"
#include "game/shop/ui/ShopPayment.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

using Palvex::Shop::Shop;
namespace shop = Palvex::Shop;

namespace {

constexpr const char* SKINS_CATEGORY = "Skins";
constexpr const char* ACCESSORIES_CATEGORY = "Accessories";

bool AnyShopFlag() {
    const ABTestRemoteConfig& flags = RemoteConfigsLoader::ABTestRemoteConfig;
    return flags.ShopSkinProgression || flags.ShopSkinCurrency;
}

// `next` runs on across the pages, so no config is linked twice within a category. With 2x3 pages
// and 8 tagged configs, the first page takes 6 and the second 2. Pages left over still get an
// empty link, and configs beyond the last page's room get none.
void LinkCategory(const shop::Category& category, const shop::Label label,
                  const std::vector<shop::ItemConfigPointer>& configs, shop::ConfigLinks& links) {
    size_t next = 0;
    for (const shop::PagePointer& page : category.pages) {
        shop::PageLink<shop::ItemConfigPointer> link{page->identifier, {}};
        // A page with a zero row or column count still takes one item.
        const size_t capacity = static_cast<size_t>(std::max(1, page->row * page->column));
        while (next < configs.size() && link.items.size() < capacity) {
            if (configs[next]->HasTag(label)) {
                link.items.push_back(configs[next]);
            }
            ++next;
        }
        links.push_back(std::move(link));
    }
}

} // namespace

bool SkinShopbutton::CategoryOffered(const shop::Category& category) {
    const ABTestRemoteConfig& flags = RemoteConfigsLoader::ABTestRemoteConfig;
    return (category.name == SKINS_CATEGORY && flags.ShopSkinCurrency) ||
           (category.name == ACCESSORIES_CATEGORY && flags.ShopSkinProgression);
}

shop::ConfigLinks SkinShopbutton::BuildLinks(const shop::ShopStructure& structure,
                                             const std::vector<shop::ItemConfigPointer>& configs) {
    shop::ConfigLinks links;
    for (const auto& [name, label] : {std::pair{ACCESSORIES_CATEGORY, shop::Label::Accessories},
                                      std::pair{SKINS_CATEGORY, shop::Label::Skins}}) {
        for (const shop::CategoryPointer& category : structure.categories) {
            if (category->name == name) {
                LinkCategory(*category, label, configs, links);
            }
        }
    }
    return links;
}

void SkinShopbutton::Awake() {
    // These hooks capture nothing, so they may outlive this component and OnDestroy leaves them in
    // place.
    CanvasScript::hooks.shopIsShown = [] { return Shop::IsShown(); };
    Palvex::Shop::UI::ShopPayment::rewardedVideoAvailable = [] {
        return Kelvari::IsRewardedVideoAvailable();
    };
    ShopRewardShop::Install();
}

void SkinShopbutton::Start() {
    if (AnyShopFlag() && m_ShopStruct != nullptr && m_ItemsList != nullptr) {
        Shop::Initialize(m_ShopStruct->shopStructure,
                         BuildLinks(m_ShopStruct->shopStructure, m_ItemsList->items));
        // Needs the initialized shop, since it walks its categories, and runs before Subscribe, so
        // nothing the unlocks raise reaches this button's handlers.
        MigrateOldRewardSkins();
        // What the player owns from the start is on record from the first load on.
        Shop::SaveProgression();
        Subscribe();
        // The selection handler only hears later changes, so the item already in use is put on
        // here.
        DressPlayer();
    } else if (Shop::m_IsInit()) {
        // The flags turned the shop off: nothing of an earlier load's shop stays in use.
        Shop::Uninitialize();
    }
    // Without the shop there is nothing behind the button.
    if (GCM::cl() < FIRST_SHOP_LEVEL || !Shop::m_IsInit()) {
        gameObject().SetActive(false);
    }
}

void SkinShopbutton::Subscribe() {
    // The three ask callbacks are single slots that an assignment replaces, while the events below
    // hand back subscriptions that OnDestroy needs to remove them.
    Shop::askForCurrency = [this](const shop::PaymentType type) { return UpdateCurrency(type); };
    Shop::askToPay = [this](const shop::PaymentType type, const double cost) {
        return Pay(type, cost);
    };
    Shop::askToReward = [this](const shop::RewardType type, const double quantity) {
        return Reward(type, quantity);
    };
    paymentSubscription_ =
        Shop::paymentSucceeded.Subscribe([this](const shop::PagePointer& page) { SaveShop(page); });
    showSubscription_ = Shop::askToShow.Subscribe(
        [this](const shop::CategoryPointer& category) { OnShowShop(category); });
    hideSubscription_ = Shop::askToHide.Subscribe([this] { OnHideShop(); });
    selectionSubscription_ = Shop::selectionChanged.Subscribe(
        [this](const shop::ItemPointer& item, const bool selected) {
            OnItemSelectionChanged(item, selected);
        });
    subscribed_ = true;
}

void SkinShopbutton::OnDestroy() {
    // A button that never subscribed must not clear the slots, as another one may have filled
    // them.
    if (!subscribed_) {
        return;
    }
    Shop::askForCurrency = nullptr;
    Shop::askToPay = nullptr;
    Shop::askToReward = nullptr;
    Shop::paymentSucceeded.Unsubscribe(paymentSubscription_);
    Shop::askToShow.Unsubscribe(showSubscription_);
    Shop::askToHide.Unsubscribe(hideSubscription_);
    Shop::selectionChanged.Unsubscribe(selectionSubscription_);
    subscribed_ = false;
}

// Does nothing when no category is offered.
void SkinShopbutton::OpenShop() {
    for (const shop::CategoryPointer& category : Shop::GetCategories()) {
        if (CategoryOffered(*category)) {
            Shop::Show(category);
            return;
        }
    }
}

double SkinShopbutton::UpdateCurrency(shop::PaymentType /*type*/) const {
    return GCM::Instance != nullptr ? static_cast<double>(GCM::Instance->coinBalance()) : 0.0;
}

bool SkinShopbutton::Pay(shop::PaymentType /*type*/, const double cost) const {
    if (GCM::Instance == nullptr) {
        return false;
    }
    const int balance = GCM::Instance->coinBalance();
    // A balance equal to the cost is enough: 100 coins pay for 100 and leave 0. Nothing is
    // deducted on a refusal.
    if (static_cast<double>(balance) < cost) {
        return false;
    }
    GCM::Instance->SetCoinBalance(balance - static_cast<int>(cost));
    return true;
}

// Only coins are credited here, with any fraction of the quantity dropped; other reward types
// leave the balance alone and still return true.
bool SkinShopbutton::Reward(const shop::RewardType type, const double quantity) const {
    if (type == shop::RewardType::Coin && GCM::Instance != nullptr) {
        GCM::Instance->SetCoinBalance(GCM::Instance->coinBalance() + static_cast<int>(quantity));
    }
    return true;
}

void SkinShopbutton::SaveShop(const shop::PagePointer& /*page*/) const {
    Shop::SaveProgression();
}

// OnHideShop undoes both steps, so anything added here needs its counterpart there.
void SkinShopbutton::OnShowShop(const shop::CategoryPointer& /*category*/) const {
    if (CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->gameObject().SetActive(false);
    }
    Kelvari::HideCrossPromo();
}

void SkinShopbutton::OnHideShop() const {
    if (CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->gameObject().SetActive(true);
    }
    Kelvari::ShowCrossPromo();
    Shop::SaveProgression();
}

void SkinShopbutton::OnItemSelectionChanged(const shop::ItemPointer& /*item*/,
                                            const bool isSelected) const {
    // A deselection gives no vibration, no redressing and no save.
    if (!isSelected) {
        return;
    }
    Haptics::HapticVibrate(1);
    DressPlayer();
    // The choice is kept at once, so it survives the app being killed before the shop closes.
    Shop::SaveProgression();
}

void SkinShopbutton::DressPlayer() {
    // Both the player and its skin updater may be absent, in which case nothing is dressed.
    if (PlayerScript::Instance != nullptr) {
        if (SkinUpdater* const updater = PlayerScript::Instance->GetSkinUpdater()) {
            updater->UpdateSkin();
        }
    }
}

// An item named Crown is looked for under "RewardSkin_Crown". Deleting the key afterwards makes
// this a one-time step for each item, so later loads skip it.
void SkinShopbutton::MigrateOldRewardSkins() const {
    for (const shop::CategoryPointer& category : Shop::GetCategories()) {
        for (const shop::PagePointer& page : category->pages) {
            for (const shop::ItemPointer& item : *Shop::GetItems(page->identifier)) {
                const std::string key = OLD_REWARD_SKIN_KEY + item->Name();
                if (!engine::PlayerPrefs::HasKey(key)) {
                    continue;
                }
                if (engine::PlayerPrefs::GetInt(key, 0) > 0 && !item->IsMaxedOut()) {
                    // With 2.5 of 5 held, the missing 2.5 rounds up to 3 so the item gets full.
                    // The minimum of 1 below keeps an item that is not maxed out from being
                    // unlocked with a quantity of zero.
                    const int missing =
                        static_cast<int>(std::ceil(item->MaxAmount() - item->Amount()));
                    Shop::SimpleUnlockItem(item, false, std::max(1, missing));
                    spdlog::info("shop: the reward skin {} is kept as an unlocked item",
                                 item->Name());
                }
                // The shop's own record is saved before the old key goes.
                Shop::SaveProgression();
                // The key also goes when its value was 0 or the item was already maxed out.
                engine::PlayerPrefs::DeleteKey(key);
            }
        }
    }
}

} // namespace game
