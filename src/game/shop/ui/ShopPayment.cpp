/*
 * Runs the pay, reward and unlock flow for the shown page. A page change finds the page's view,
 * counts what is owned and refreshes the buttons from those counts. A successful payment or item
 * reward reserves the item first, then either finishes at once or plays a roulette that ends in
 * the same finishing step. The reserved item doubles as the spinning flag, so it must be set
 * before the buttons are refreshed for a roulette and cleared before they are refreshed after it.
 */
#include "game/shop/ui/ShopPayment.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/shop/Shop.h"
#include "game/shop/ui/ButtonPayment.h"
#include "game/shop/ui/ButtonReward.h"
#include "game/shop/ui/CategoryVisual.h"
#include "game/shop/ui/ItemVisual.h"
#include "game/shop/ui/MessageViewer.h"
#include "game/shop/ui/PageVisual.h"
#include "game/shop/ui/ShopTitle.h"

#include <algorithm>
#include <cmath>

namespace game::Palvex::Shop::UI {

namespace {

// No highlight interval is shorter, whatever the curve says.
constexpr float MIN_TICK_SECONDS = 0.02f;

} // namespace

void ShopPayment::Initialize(std::vector<engine::Ref<CategoryVisual>> views) {
    categories = std::move(views);
}

void ShopPayment::Awake() {
    subscriptions_.Add(Shop::pageChanged, [this](const PagePointer& page, const CategoryPointer&) {
        OnPageChanged(page);
    });
    subscriptions_.Add(Shop::paymentSucceeded, [this](const PagePointer& page) { OnPaid(page); });
    subscriptions_.Add(Shop::rewardSucceeded,
                       [this](const PagePointer& page) { OnRewarded(page); });
}

// Makes the page current if one of the category views holds it. On false, the previous page and
// its items stay current.
bool ShopPayment::ShowPage(const PagePointer& page) {
    for (const engine::Ref<CategoryVisual>& category : categories) {
        if (!category) {
            continue;
        }
        for (const engine::Ref<PageVisual>& view : category->PageVisualList) {
            if (view && view->Page == page) {
                currentPage = view;
                // The list is copied, so currentItems still has to be fetched again through
                // ShowPage if the page's list changes.
                const std::vector<ItemPointer>* const items = Shop::GetItems(page->identifier);
                currentItems = items != nullptr ? *items : std::vector<ItemPointer>{};
                return true;
            }
        }
    }
    return false;
}

void ShopPayment::Recount() {
    unlockedItems = 0;
    boughtItems = 0;
    for (const ItemPointer& item : currentItems) {
        unlockedItems += item->IsMaxedOut() ? 1 : 0;
        if (item->Amount() > 0.0) {
            // Each amount is truncated on its own: 2.7 and 0.5 count as 2, not 3. The sum sets the
            // next price and reward.
            boughtItems += static_cast<int>(std::trunc(item->Amount()));
        }
    }
}

void ShopPayment::OnPageChanged(const PagePointer& page) {
    if (page == nullptr || !ShowPage(page)) {
        return;
    }
    Recount();
    RefreshButtons();
}

// Hides everything first, then shows what the page uses, so nothing from the previous page
// lingers.
void ShopPayment::RefreshButtons() {
    if (paymentButton) {
        paymentButton->gameObject().SetActive(false);
    }
    if (rewardButton) {
        rewardButton->gameObject().SetActive(false);
    }
    if (message) {
        message->gameObject().SetActive(false);
    }
    if (!currentPage || currentPage->Page == nullptr) {
        return;
    }
    const Page& page = *currentPage->Page;
    // Null means the page has no item left to unlock.
    const bool anythingLeft = Shop::GetPreSelectedItem(page.identifier) != nullptr;
    if (page.payment->usePayment && paymentButton) {
        const double price = page.GetPaymentValue(boughtItems);
        const bool affordable = Shop::GetCurrencyAmount(page.payment->paymentType) >= price;
        // Spinning disables the button, so a second payment can't start during a roulette.
        paymentButton->Show(currentPage->Page, price, affordable && !IsSpinning(), anythingLeft);
    }
    if (page.reward->useReward && rewardButton) {
        const bool video = rewardedVideoAvailable && rewardedVideoAvailable();
        const bool itemReward = page.reward->rewardType == RewardType::Item;
        // An item reward also needs something left to unlock; other rewards stay available on a
        // completed page.
        rewardButton->Show(currentPage->Page, page.GetRewardValue(boughtItems),
                           video && (!itemReward || anythingLeft) && !IsSpinning());
    }
    if (page.message->useMessage && message) {
        // Counts the buttons the page uses: with both, the note's default width becomes 600 - 2 *
        // 200 = 200.
        const int beside = (page.payment->usePayment ? 1 : 0) + (page.reward->useReward ? 1 : 0);
        message->Show(page.message->text, beside);
    }
}

void ShopPayment::OnPaid(const PagePointer& page) {
    if (IsSpinning() || page == nullptr || !ShowPage(page)) {
        return;
    }
    Recount();
    StartUnlock();
}

void ShopPayment::OnRewarded(const PagePointer& page) {
    // Only an item reward leads to an unlock; for the others a refresh is enough, since the
    // currency may now cover the price.
    if (page != nullptr && page->reward->rewardType == RewardType::Item) {
        OnPaid(page);
    } else {
        RefreshButtons();
    }
}

void ShopPayment::StartUnlock() {
    const Page& page = *currentPage->Page;
    // Must be worked out from the counts taken before the reservation. With 9 items and 8
    // unlocked, one tile is left and a roulette would have nothing to choose between.
    const bool lastLocked = static_cast<int>(currentItems.size()) == unlockedItems + 1;
    // What was paid for is unlocked and kept before the show, so a roulette cut short by
    // the app being killed costs nothing.
    reserved_ = Shop::ReservePreSelectedItem(page.identifier);
    if (reserved_ == nullptr) {
        return;
    }
    if (lastLocked || !page.unlockRandomly) {
        FinishUnlock();
        return;
    }
    Shop::ChangeShopInteractivity(false);
    // reserved_ is set by now, so this refresh disables the buttons for the length of the
    // roulette.
    RefreshButtons();
    effectTimer = StartRoutine(Roulette());
}

engine::Routine ShopPayment::Roulette() {
    const ShopPurchaseData& data = *shopPurchaseData;
    const auto interval = [&data](const float fraction) {
        // The floor also keeps the loop moving: a curve returning 0 would never advance elapsed.
        return std::max(MIN_TICK_SECONDS, data.tickRateCurve ? data.tickRateCurve(fraction) : 0.1f);
    };
    float elapsed = 0.0f;
    float tick = interval(0.0f);
    while (elapsed < data.duration) {
        co_await engine::WaitForSecondsRealtime(tick);
        elapsed += tick;
        tick =
            interval(std::clamp(elapsed / std::max(data.duration, MIN_TICK_SECONDS), 0.0f, 1.0f));
        // The last mark is held to the end instead of being replaced just before it. With a
        // duration of 2 and ticks of 0.5, tiles are marked at 0.5 and 1.0; at 1.5 the 0.5 left is
        // not more than a tick.
        if (data.duration - elapsed > tick) {
            HighlightRandomTile();
        }
    }
    effectTimer = {};
    FinishUnlock();
}

// Purely for show: the item to be unlocked was fixed by the reservation, and the mark has no
// effect on it.
void ShopPayment::HighlightRandomTile() {
    if (!currentPage) {
        return;
    }
    std::vector<ItemVisual*> candidates;
    ItemVisual* firstLocked = nullptr;
    for (const engine::Ref<ItemVisual>& tile : currentPage->items) {
        // The reserved item may already count as maxed out, so it is let in by name; otherwise its
        // tile would drop out of the roulette.
        const bool locked = tile && (!tile->Item->IsMaxedOut() || tile->Item == reserved_);
        if (!locked) {
            continue;
        }
        firstLocked = firstLocked != nullptr ? firstLocked : tile.Get();
        if (!tile->IsOn()) {
            candidates.push_back(tile.Get());
        }
    }
    // If every locked tile is on, the first of them is used. With no locked tile chosen is null,
    // which matches no tile and clears all marks.
    ItemVisual* const chosen =
        candidates.empty() ? firstLocked
                           : candidates[static_cast<size_t>(
                                 engine::Random::Range(0, static_cast<int>(candidates.size())))];
    for (const engine::Ref<ItemVisual>& tile : currentPage->items) {
        if (tile) {
            tile->SetRouletteMark(tile.Get() == chosen);
        }
    }
}

void ShopPayment::FinishUnlock() {
    // Cleared before the unlock is finished, so IsSpinning is already false for anything the
    // unlock sets off and for the refresh below.
    const ItemPointer item = std::move(reserved_);
    reserved_ = nullptr;
    Shop::FinishReservedUnlock(item, true);
    if (currentPage) {
        for (const engine::Ref<ItemVisual>& tile : currentPage->items) {
            if (tile) {
                tile->SetRouletteMark(false);
                // Restores the normal look after the roulette mark, following the toggle's state
                // once the unlock is done.
                tile->SetHighlighted(tile->IsOn());
            }
        }
    }
    Shop::ChangeShopInteractivity(true);
    Recount();
    RefreshButtons();
}

// Acts on pausing and resuming alike; once the first call has finished the unlock, the next finds
// nothing spinning.
void ShopPayment::OnApplicationPause(bool /*paused*/) {
    if (!IsSpinning() || !effectTimer) {
        return;
    }
    // The routine must stop before the unlock is finished here, or it would later finish a second
    // time with no reserved item.
    StopRoutine(effectTimer);
    effectTimer = {};
    FinishUnlock();
}

} // namespace game::Palvex::Shop::UI
