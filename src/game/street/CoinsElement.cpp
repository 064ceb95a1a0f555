/*
 * Breaks the crate when the player enters, pays out its coins and starts the player's hit
 * reaction.
 */
#include "game/street/CoinsElement.h"

#include "engine/core/Transform.h"
#include "game/core/GCM.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {

void CreditOneCoin() {
    if (GCM::Instance != nullptr) {
        GCM::Instance->SetCoinBalance(GCM::Instance->coinBalance() + 1);
    }
}

} // namespace

void CoinsElement::OnPlayerEntered(PlayerScript& player) {
    // An already broken crate neither pays nor hits again.
    if (!BreakAt(player.transform().position())) {
        return;
    }
    const glm::vec3 here = transform().position();
    if (flyCoins) {
        flyCoins(CoinCount, here, CreditOneCoin);
    } else {
        for (int coin = 0; coin < CoinCount; ++coin) {
            CreditOneCoin();
        }
    }
    // A crate at x 2 with the player at x 1 gives side 1; equal x also gives 1.
    const int side = here.x >= player.transform().position().x ? 1 : 0;
    player.StartRoutine(player.HitNotPedestrian(side));
}

} // namespace game
