#pragma once

#include "engine/core/Event.h"
#include "game/shop/ShopLinks.h"
#include "game/shop/ShopRuntimeData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Transform;
}

namespace game::Palvex::Shop {

// The process-wide shop: initialised by the game with a catalogue, it holds the runtime data,
// answers queries, unlocks, and raises the events its screens and the game follow. The game
// holds the currencies and answers the three callbacks.
class Shop {
public:
    static constexpr const char* NOT_INITIALIZED =
        "The Shop hasn't been initialized yet. Please initialize it before trying to access its "
        "data.";

    inline static engine::Event<ItemPointer, bool> itemUnlocked;
    inline static engine::Event<ItemPointer, bool> selectionChanged;
    inline static engine::Event<PagePointer, CategoryPointer> pageChanged;
    inline static engine::Event<CategoryPointer, int> categoryChanged;
    inline static engine::Event<CategoryPointer> askToShow;
    inline static engine::Event<> askToHide;
    inline static engine::Event<bool> askForInteractivityUpdate;
    inline static engine::Event<PagePointer> paymentSucceeded;
    inline static engine::Event<PagePointer> rewardSucceeded;
    inline static engine::Event<engine::Transform*, double, RewardType> askForRewardAnimation;
    inline static engine::Event<bool> isInit;

    inline static std::function<bool(PaymentType, double)> askToPay;
    inline static std::function<bool(RewardType, double)> askToReward;
    inline static std::function<double(PaymentType)> askForCurrency;

    // Reads the stored progress and makes sure the saver object exists.
    static void Initialize(const ShopStructure& structure, const ConfigLinks& links);
    static void Initialize(const ShopStructure& structure, Links links);
    // Forgets the runtime data; the shop reads as never initialised.
    static void Uninitialize();

    static bool m_IsInit() { return isInit_; }
    static void SetIsInit(bool value);
    static bool IsShown() { return isShown_; }
    // Throws std::logic_error with NOT_INITIALIZED before an initialisation.
    static ShopRuntimeData& shopRuntimeData();

    static void Show(CategoryPointer category);
    static void Hide();
    static void ChangeShopInteractivity(bool enable);
    static void NotifyCategoryChanged(CategoryPointer category, int pageIndex);
    static void NotifyPageChanged(PagePointer page, CategoryPointer category);
    static void LaunchRewardAnimation(engine::Transform* source, double amount, RewardType type);

    // −1 without a callback, so every positive price is out of reach.
    static double GetCurrencyAmount(PaymentType type);
    static void Pay(const PagePointer& page, double quantity);
    static void Reward(const PagePointer& page, double quantity);

    static void SimpleUnlockItem(const ItemPointer& item, bool autoSelect, int quantity);
    static void UnlockItem(const ItemPointer& item, bool autoSelect, int quantity);
    static void UnlockPreSelectedItem(int pageId, bool autoSelect);
    static void UnlockItemByName(const std::string& name, bool autoSelect, int quantity);
    static void UnlockAllItems();
    // A paid unlock made durable before its show: the page's preselected item is unlocked,
    // put in use in its category and saved, but no event is raised; FinishReservedUnlock
    // raises the unlock when the show ends. Returns the item, or none.
    static ItemPointer ReservePreSelectedItem(int pageId);
    static void FinishReservedUnlock(const ItemPointer& item, bool autoSelect);
    static void UpdateItemSelectionState(const ItemPointer& item, bool isSelected);
    static void SaveProgression();

    static const std::vector<ItemPointer>* GetItems(int pageId);
    static ItemPointer GetItemByName(const std::string& name);
    static ItemPointer GetRandomLockedItem(const std::function<bool(const Item&)>& condition = {});
    static std::vector<ItemPointer> GetUnlockedItems(int categoryIndex);
    static ItemPointer GetPreSelectedItem(int pageId);
    static ItemPointer GetSelectedItem(int categoryIndex);
    static ItemPointer GetSelectedItem(const Category& category);
    static int GetCategoryIndex(const Item& item);
    static CategoryPointer GetCategory(const Item& item);
    static CategoryPointer GetCategory(int categoryIndex);
    static std::vector<CategoryPointer> GetCategories();

private:
    static ShopRuntimeData* data();
    static void EnsureSaver();

    inline static std::unique_ptr<ShopRuntimeData> runtimeData_;
    inline static bool isInit_ = false;
    inline static bool isShown_ = false;
};

} // namespace game::Palvex::Shop
