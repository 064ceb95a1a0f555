/*
 * Compares the coin balance with the last one shown on each update and sets the label's text only
 * when they differ.
 */
#include "game/economy/ShopCoinLabel.h"

#include "engine/ui/Text.h"
#include "game/core/GCM.h"

#include <string>

namespace game {

void ShopCoinLabel::Update() {
    if (!label || GCM::Instance == nullptr) {
        return;
    }
    const int balance = GCM::Instance->coinBalance();
    if (balance != shown_) {
        shown_ = balance;
        label->SetText(std::to_string(balance));
    }
}

} // namespace game
