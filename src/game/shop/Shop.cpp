/*
 * Runs the shop as static state around one runtime data object, which Initialize builds and
 * Uninitialize drops. Most queries go through data() and answer with null, -1 or an empty list
 * while that object is absent; shopRuntimeData() throws instead. Unlocks change an item's amount,
 * raise events and move the page's preselection on, saving along the way. Payments and rewards are
 * decided by the game's callbacks, and an accepted one is only announced here, so unlocking is a
 * separate call.
 */
#include "game/shop/Shop.h"

#include "engine/random/Random.h"
#include "game/shop/ShopSaver.h"

#include <stdexcept>

namespace game::Palvex::Shop {

void Shop::Initialize(const ShopStructure& structure, const ConfigLinks& links) {
    // The saver is set up before the runtime data is built and before listeners hear that the shop
    // is ready.
    EnsureSaver();
    runtimeData_ =
        std::make_unique<ShopRuntimeData>(ShopRuntimeData::FromConfigs(structure, links));
    SetIsInit(true);
}

// Takes items that already carry their progress, and does not call EnsureSaver as the other
// overload does.
void Shop::Initialize(const ShopStructure& structure, Links links) {
    runtimeData_ =
        std::make_unique<ShopRuntimeData>(ShopRuntimeData::FromItems(structure, std::move(links)));
    SetIsInit(true);
}

void Shop::Uninitialize() {
    // The data goes before the event is raised, so a listener that queries the shop already finds
    // it empty.
    runtimeData_.reset();
    isShown_ = false;
    SetIsInit(false);
}

void Shop::EnsureSaver() {
    ShopSaver::EnsureExists();
}

void Shop::SetIsInit(const bool value) {
    // The flag is set first so that listeners calling m_IsInit see the same value they are passed.
    isInit_ = value;
    isInit.Invoke(value);
}

ShopRuntimeData* Shop::data() {
    return runtimeData_.get();
}

ShopRuntimeData& Shop::shopRuntimeData() {
    if (runtimeData_ == nullptr) {
        throw std::logic_error(NOT_INITIALIZED);
    }
    return *runtimeData_;
}

void Shop::Show(CategoryPointer category) {
    isShown_ = true;
    askToShow.Invoke(std::move(category));
}

void Shop::Hide() {
    isShown_ = false;
    askToHide.Invoke();
}

void Shop::ChangeShopInteractivity(const bool enable) {
    askForInteractivityUpdate.Invoke(enable);
}

void Shop::NotifyCategoryChanged(CategoryPointer category, const int pageIndex) {
    categoryChanged.Invoke(std::move(category), pageIndex);
}

void Shop::NotifyPageChanged(PagePointer page, CategoryPointer category) {
    pageChanged.Invoke(std::move(page), std::move(category));
}

void Shop::LaunchRewardAnimation(engine::Transform* source, const double amount,
                                 const RewardType type) {
    askForRewardAnimation.Invoke(source, amount, type);
}

double Shop::GetCurrencyAmount(const PaymentType type) {
    return askForCurrency ? askForCurrency(type) : -1.0;
}

void Shop::Pay(const PagePointer& page, const double quantity) {
    // A missing callback counts as a refusal. The event follows only when the callback returns
    // true, and the page must have a payment object.
    if (page != nullptr && askToPay && askToPay(page->payment->paymentType, quantity)) {
        paymentSucceeded.Invoke(page);
    }
}

void Shop::Reward(const PagePointer& page, const double quantity) {
    if (page != nullptr && askToReward && askToReward(page->reward->rewardType, quantity)) {
        rewardSucceeded.Invoke(page);
    }
}

// Adds to the amount without moving the page's preselection; UnlockItem builds on this and does
// both. Listeners run before the save.
void Shop::SimpleUnlockItem(const ItemPointer& item, const bool autoSelect, const int quantity) {
    if (item == nullptr) {
        return;
    }
    item->SetAmount(item->Amount() + quantity);
    itemUnlocked.Invoke(item, autoSelect);
    SaveProgression();
}

void Shop::UnlockItem(const ItemPointer& item, const bool autoSelect, const int quantity) {
    if (item == nullptr) {
        return;
    }
    SimpleUnlockItem(item, autoSelect, quantity);
    // The runtime data is fetched after the event, so if a listener uninitialised the shop this is
    // null and not a stale pointer. The second save is needed because SimpleUnlockItem saved
    // before the preselection changed.
    if (ShopRuntimeData* const runtime = data()) {
        runtime->ReplacePreselection(*item);
        SaveProgression();
    }
}

void Shop::UnlockPreSelectedItem(const int pageId, const bool autoSelect) {
    // A page with nothing preselected passes null, which UnlockItem ignores.
    UnlockItem(GetPreSelectedItem(pageId), autoSelect, 1);
}

void Shop::UnlockItemByName(const std::string& name, const bool autoSelect, const int quantity) {
    UnlockItem(GetItemByName(name), autoSelect, quantity);
}

void Shop::UnlockAllItems() {
    ShopRuntimeData* const runtime = data();
    if (runtime == nullptr) {
        return;
    }
    for (const PageLink<ItemPointer>& link : runtime->_links) {
        for (const ItemPointer& item : link.items) {
            item->SetAmount(item->Amount() + 1);
            itemUnlocked.Invoke(item, false);
        }
    }
}

ItemPointer Shop::ReservePreSelectedItem(const int pageId) {
    ShopRuntimeData* const runtime = data();
    // This local pointer keeps hold of the reserved item while the page's preselection is replaced
    // below.
    const ItemPointer item = GetPreSelectedItem(pageId);
    if (runtime == nullptr || item == nullptr) {
        return nullptr;
    }
    item->SetAmount(item->Amount() + 1);
    runtime->ReplacePreselection(*item);
    // Only a finished item is put in use. With a maximum of 3, going from 1 to 2 leaves every flag
    // alone, while going from 2 to 3 selects it.
    if (item->IsMaxedOut()) {
        if (const CategoryPointer category = GetCategory(*item)) {
            for (const PagePointer& page : category->pages) {
                for (const ItemPointer& other : *runtime->GetItems(page->identifier)) {
                    // Comparing pointers sets the flag on this item and clears it on the others
                    // across all pages of the category, so one item stays in use.
                    other->SetIsUsed(other == item);
                }
            }
        }
    }
    // Saving comes last so that the amount, the new preselection and the flags are all in place.
    SaveProgression();
    return item;
}

// The amount was already raised by ReservePreSelectedItem, so this must only announce it; adding
// again would count the unlock twice.
void Shop::FinishReservedUnlock(const ItemPointer& item, const bool autoSelect) {
    if (item != nullptr) {
        itemUnlocked.Invoke(item, autoSelect);
    }
}

// Changes this item's flag alone. Other items in the category keep theirs, and nothing is saved
// here.
void Shop::UpdateItemSelectionState(const ItemPointer& item, const bool isSelected) {
    if (item == nullptr) {
        return;
    }
    item->SetIsUsed(isSelected);
    selectionChanged.Invoke(item, isSelected);
}

void Shop::SaveProgression() {
    if (const ShopRuntimeData* const runtime = data()) {
        runtime->Save();
    }
}

const std::vector<ItemPointer>* Shop::GetItems(const int pageId) {
    const ShopRuntimeData* const runtime = data();
    return runtime != nullptr ? runtime->GetItems(pageId) : nullptr;
}

ItemPointer Shop::GetItemByName(const std::string& name) {
    const ShopRuntimeData* const runtime = data();
    if (runtime == nullptr) {
        return nullptr;
    }
    for (const PageLink<ItemPointer>& link : runtime->_links) {
        for (const ItemPointer& item : link.items) {
            // Matches part of a name, with case, and the first hit in link order wins: "Hat" finds
            // "Red Hat". An empty name matches the first item.
            if (item->Name().find(name) != std::string::npos) {
                return item;
            }
        }
    }
    return nullptr;
}

ItemPointer Shop::GetRandomLockedItem(const std::function<bool(const Item&)>& condition) {
    const ShopRuntimeData* const runtime = data();
    if (runtime == nullptr) {
        return nullptr;
    }
    std::vector<ItemPointer> candidates;
    for (const PageLink<ItemPointer>& link : runtime->_links) {
        for (const ItemPointer& item : link.items) {
            if (!item->IsMaxedOut() && (!condition || condition(*item))) {
                candidates.push_back(item);
            }
        }
    }
    // Without this check an empty list would be indexed below.
    if (candidates.empty()) {
        return nullptr;
    }
    // The count itself is passed as the upper bound, so this relies on Range leaving it out: 3
    // candidates need indices 0 to 2.
    return candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<ItemPointer> Shop::GetUnlockedItems(const int categoryIndex) {
    std::vector<ItemPointer> unlocked;
    const CategoryPointer category = GetCategory(categoryIndex);
    if (category == nullptr) {
        return unlocked;
    }
    for (const PagePointer& page : category->pages) {
        // A page with no item list is skipped, so the result follows page order and then item
        // order.
        if (const std::vector<ItemPointer>* const items = GetItems(page->identifier)) {
            for (const ItemPointer& item : *items) {
                if (item->IsMaxedOut()) {
                    unlocked.push_back(item);
                }
            }
        }
    }
    return unlocked;
}

ItemPointer Shop::GetPreSelectedItem(const int pageId) {
    const ShopRuntimeData* const runtime = data();
    return runtime != nullptr ? runtime->GetPreSelectedItem(pageId) : nullptr;
}

ItemPointer Shop::GetSelectedItem(const int categoryIndex) {
    const CategoryPointer category = GetCategory(categoryIndex);
    return category != nullptr ? GetSelectedItem(*category) : nullptr;
}

ItemPointer Shop::GetSelectedItem(const Category& category) {
    ShopRuntimeData* const runtime = data();
    return runtime != nullptr ? runtime->GetSelectedItem(category) : nullptr;
}

int Shop::GetCategoryIndex(const Item& item) {
    const ShopRuntimeData* const runtime = data();
    return runtime != nullptr ? runtime->GetCategoryIndex(item) : -1;
}

CategoryPointer Shop::GetCategory(const Item& item) {
    // An item without a category gives -1, which the index overload turns into null.
    return GetCategory(GetCategoryIndex(item));
}

CategoryPointer Shop::GetCategory(const int categoryIndex) {
    const ShopRuntimeData* const runtime = data();
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (runtime == nullptr || categoryIndex < 0 ||
        categoryIndex >= static_cast<int>(runtime->categories.size())) {
        return nullptr;
    }
    return runtime->categories[static_cast<size_t>(categoryIndex)];
}

// Returns a copy of the list, so callers may reorder it, but the categories in it are shared.
std::vector<CategoryPointer> Shop::GetCategories() {
    const ShopRuntimeData* const runtime = data();
    return runtime != nullptr ? runtime->categories : std::vector<CategoryPointer>{};
}

} // namespace game::Palvex::Shop
