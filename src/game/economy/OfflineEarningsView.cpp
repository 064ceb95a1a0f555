/*
 * Runs the popup for offline coins from offer to payout. Start decides once whether to show it;
 * the claim button or a finished video leads to Claim, which pays, plays the coin burst and leaves
 * the rest to WaitForCoinAnim. The cross promo hidden in Start is shown again on closing or when
 * the burst is over. _claimed lets only one claim through.
 */
#include "game/economy/OfflineEarningsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/economy/CoinAnimScript.h"
#include "game/economy/OfflineEarningsManager.h"
#include "game/feedback/Haptics.h"
#include "game/sdk/Kelvari.h"

#include <string>

namespace game {

void OfflineEarningsView::Start() {
    OfflineEarningsManager* manager = OfflineEarningsManager::Instance();
    const bool gangMode = GCM::Instance != nullptr && GCM::Instance->gangMode;
    // CanShowPopup(true) uses up the launch's offer, so it sits behind the config and null tests.
    // Gang mode is tested after it, so the offer is spent there too.
    const bool offered = RemoteConfigsLoader::ABTestRemoteConfig.Incremental &&
                         manager != nullptr && manager->CanShowPopup(true) && !gangMode;
    SetRootShown(offered);
    if (!offered) {
        return;
    }
    if (engine::Text* label = Quantity.Get()) {
        label->SetText(std::to_string(manager->CurrentCoinsEarned()));
    }
    if (engine::GameObject* video = RVButton.Get()) {
        video->SetActive(Kelvari::IsRewardedVideoAvailable());
    }
    Kelvari::HideCrossPromo();
}

void OfflineEarningsView::SetRootShown(const bool shown) {
    if (engine::GameObject* root = Root.Get()) {
        root->SetActive(shown);
    }
}

void OfflineEarningsView::OnClaimClicked() {
    if (_claimed) {
        return;
    }
    if (OfflineEarningsManager* manager = OfflineEarningsManager::Instance()) {
        Claim(manager->CurrentCoinsEarned(), 1);
    }
}

void OfflineEarningsView::OnRVClicked() {
    if (_claimed) {
        return;
    }
    // The video can outlast this view, so the callback holds a Ref and does nothing once the view
    // is gone.
    const engine::Ref<OfflineEarningsView> self = this;
    Kelvari::ShowRewardedVideo(
        [self](const bool success) {
            if (OfflineEarningsView* view = self.Get()) {
                view->OnRVDone(success);
            }
        },
        RV_PLACEMENT);
}

void OfflineEarningsView::OnRVDone(const bool success) {
    OfflineEarningsManager* manager = OfflineEarningsManager::Instance();
    if (success && manager != nullptr) {
        Claim(manager->CurrentCoinsEarned(), VIDEO_MULTIPLIER);
    }
}

void OfflineEarningsView::OnCloseClicked() {
    // After a claim, WaitForCoinAnim closes the popup and restores the cross promo itself.
    if (_claimed) {
        return;
    }
    SetRootShown(false);
    Kelvari::ShowCrossPromo();
}

void OfflineEarningsView::Claim(const int quantity, const int mul) {
    if (_claimed) {
        return;
    }
    _claimed = true;
    if (OfflineEarningsManager* manager = OfflineEarningsManager::Instance()) {
        // Restarts the clock. The caller has computed quantity beforehand, since from here on the
        // hours count from zero.
        manager->DoCollect();
    }
    if (GCM::Instance != nullptr) {
        GCM::Instance->SetCoinBalance(GCM::Instance->coinBalance() + quantity);
    }
    Haptics::HapticVibrate(1);
    engine::Transform* parent = Root ? &Root->transform() : &transform();
    const glm::vec3 at = Quantity ? Quantity->transform().position() : parent->position();
    engine::GameObject* burst =
        coinAnimPrefab.empty()
            ? nullptr
            : engine::Instantiate(coinAnimPrefab, at, glm::quat(1, 0, 0, 0), parent);
    CoinAnimScript* anim = burst != nullptr ? burst->GetComponent<CoinAnimScript>() : nullptr;
    if (anim != nullptr) {
        // mul only picks the size of the burst: 1 plays 20 and the video's 3 plays 40, while
        // quantity is paid unscaled.
        anim->PlayAnim(mul == 1 ? SINGLE_BURST : MULTIPLIED_BURST);
    }
    StartRoutine(WaitForCoinAnim(anim));
}

engine::Routine OfflineEarningsView::WaitForCoinAnim(const engine::Ref<CoinAnimScript> anim) {
    // Ends at once without a burst, and also if the burst is destroyed before its coins run out.
    while (anim && !anim->coins.empty()) {
        co_await engine::NextFrame();
    }
    Kelvari::ShowCrossPromo();
    gameObject().SetActive(false);
}

} // namespace game
