#pragma once

namespace content::economy {

// A burst of coins flying into the coin counter (CoinAnimScript).
inline constexpr const char* COIN_BURST = "CoinBurst";
// One coin of a burst.
inline constexpr const char* FLYING_COIN = "FlyingCoin";
// The reward animator's pooled icon and amount text.
inline constexpr const char* REWARD_ICON = "RewardCoinIcon";
inline constexpr const char* REWARD_TEXT = "RewardAmountText";
// Sparkles on the player when an upgrade is bought.
inline constexpr const char* UPGRADE_SPARKLE = "UpgradeSparkle";

void RegisterEconomyTemplates();

} // namespace content::economy
