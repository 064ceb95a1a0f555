/*
 * Writes the coin balance into the label once at start and again on each coin change event,
 * holding the subscription from Start until OnDestroy.
 */
#include "game/economy/CoinHandler.h"

#include "engine/ui/Text.h"
#include "game/core/GCM.h"

#include <string>

namespace game {

void CoinHandler::Start() {
    if (GCM::Instance == nullptr) {
        return;
    }
    coinSubscription_ = GCM::Instance->OnCoinChanged.Subscribe([this] { ShowBalance(); });
    ShowBalance();
}

void CoinHandler::ShowBalance() {
    if (engine::Text* label = CoinText.Get(); label != nullptr && GCM::Instance != nullptr) {
        label->SetText(std::to_string(GCM::Instance->coinBalance()));
    }
}

void CoinHandler::OnDestroy() {
    // The subscription is empty when Start found no GCM, and then nothing is removed.
    if (GCM::Instance != nullptr && coinSubscription_) {
        GCM::Instance->OnCoinChanged.Unsubscribe(coinSubscription_);
    }
}

} // namespace game
