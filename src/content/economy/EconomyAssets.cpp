/*
 * Makes the three upgrade configs and the skin reward track on first use and keeps them in
 * function-local statics, so later calls hand out the same shared objects. MakeUpgrade fills one
 * config from the numbers in UpgradeValues.h, and Upgrades fixes their order. SpeedUpgrade and
 * OfflineIncome pick their config out of that list by position, so a change made through one of
 * them shows in the list too.
 */
#include "content/economy/EconomyAssets.h"

#include "content/economy/UpgradeValues.h"
#include "engine/ui/Sprite.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/ProgressRewards.h"
#include "game/economy/RSkins.h"

#include <string>

namespace content::economy {

namespace {

std::shared_ptr<game::IncrementalConfig> MakeUpgrade(const char* id, const char* emoji,
                                                     const game::KeyCurve& prices,
                                                     const float minValue, const float perLevel) {
    auto config = std::make_shared<game::IncrementalConfig>();
    config->ID = id;
    config->Icon = engine::Sprite::Emoji(emoji);
    config->PricesCurve = prices;
    config->MinValue = minValue;
    config->PercentPerLevel = perLevel;
    // Runs once the curve and both value fields are set, so it works on the filled config; a field
    // changed afterwards would not have been seen by it.
    config->SetToArray();
    return config;
}

// Shop items the track grants, by name, in the order it offers them.
const std::vector<std::string>& TrackSkins() {
    static const std::vector<std::string> skins{"Ninja",  "Robot", "Cowboy",  "Alien",
                                                "Zombie", "Clown", "Vampire", "Astronaut"};
    return skins;
}

} // namespace

const std::vector<std::shared_ptr<game::IncrementalConfig>>& Upgrades() {
    // The order is a contract: index 0 is returned as the speed upgrade and index 1 as the offline
    // income, so new entries belong at the end.
    static const std::vector<std::shared_ptr<game::IncrementalConfig>> upgrades{
        MakeUpgrade(SPEED_ID, "👟", values::PRICE_CURVE, values::SPEED_MIN, values::SPEED_PER_LEVEL),
        MakeUpgrade(INCOME_ID, "💰", values::INCOME_PRICE_CURVE, values::INCOME_MIN,
                    values::INCOME_PER_LEVEL),
        MakeUpgrade(POWER_ID, "🦵", values::PRICE_CURVE, values::POWER_MIN,
                    values::POWER_PER_LEVEL)};
    return upgrades;
}

std::shared_ptr<game::IncrementalConfig> SpeedUpgrade() {
    return Upgrades()[0];
}

std::shared_ptr<game::IncrementalConfig> OfflineIncome() {
    return Upgrades()[1];
}

std::shared_ptr<game::ProgressRewards> SkinTrack() {
    static const std::shared_ptr<game::ProgressRewards> track = [] {
        auto made = std::make_shared<game::ProgressRewards>();
        made->m_ProgressName = "Skins";
        // Three steps stand against eight rewards, so the two lists do not pair up index by index.
        made->m_LevelsXpSteps.assign(values::SKIN_STEPS.begin(), values::SKIN_STEPS.end());
        for (const std::string& skin : TrackSkins()) {
            auto reward = std::make_shared<game::RSkins>();
            reward->m_SkinItemName = skin;
            made->m_Reward.push_back(reward);
        }
        return made;
    }();
    return track;
}

} // namespace content::economy
