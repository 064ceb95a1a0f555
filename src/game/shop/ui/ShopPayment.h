#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/shop/Category.h"
#include "game/shop/Item.h"
#include "game/shop/ui/ShopPurchaseData.h"
#include "game/shop/ui/ShopSubscriptions.h"

#include <functional>
#include <memory>
#include <vector>

namespace game::Palvex::Shop::UI {

class ButtonPayment;
class ButtonReward;
class CategoryVisual;
class MessageViewer;
class PageVisual;

// The area under the grid: the pay and reward buttons and the note of the shown page, and
// the unlock a payment buys, with its roulette over the locked tiles.
class ShopPayment : public engine::Component {
public:
    engine::Ref<ButtonReward> rewardButton;
    engine::Ref<ButtonPayment> paymentButton;
    engine::Ref<MessageViewer> message;
    std::shared_ptr<const ShopPurchaseData> shopPurchaseData = std::make_shared<ShopPurchaseData>();
    std::vector<engine::Ref<CategoryVisual>> categories;
    std::vector<ItemPointer> currentItems;
    engine::RoutineHandle effectTimer;
    engine::Ref<PageVisual> currentPage;
    int unlockedItems = 0;
    int boughtItems = 0;
    // Whether a rewarded video can be shown; without it reward buttons stay disabled.
    inline static std::function<bool()> rewardedVideoAvailable;

    void Initialize(std::vector<engine::Ref<CategoryVisual>> views);
    bool IsSpinning() const { return reserved_ != nullptr; }

    void Awake() override;
    // The app leaving the foreground ends a roulette at once, with its unlock.
    void OnApplicationPause(bool paused) override;

private:
    void OnPageChanged(const PagePointer& page);
    void OnPaid(const PagePointer& page);
    void OnRewarded(const PagePointer& page);
    bool ShowPage(const PagePointer& page);
    void Recount();
    void RefreshButtons();
    void StartUnlock();
    engine::Routine Roulette();
    void HighlightRandomTile();
    void FinishUnlock();

    ItemPointer reserved_;
    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
