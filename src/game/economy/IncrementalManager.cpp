/*
 * Loads the upgrades' stored levels and stands between them and the coin balance held by GCM. Coin
 * changes from GCM are passed on as OnMoneyChanged, which the upgrade buttons listen to, and
 * UseMoney raises the same event after spending.
 */
#include "game/economy/IncrementalManager.h"

#include "engine/core/World.h"
#include "game/core/GCM.h"
#include "game/economy/IncrementalConfig.h"

namespace game {

IncrementalManager* IncrementalManager::Instance() {
    if (_instance == nullptr && engine::World::HasCurrent()) {
        _instance = engine::World::Current().FindObjectOfType<IncrementalManager>();
    }
    return _instance;
}

float IncrementalManager::PowerLevelFraction() {
    const IncrementalManager* manager = Instance();
    // Returns 0 when the list is too short or its entry is empty, so callers need no check of
    // their own.
    if (manager == nullptr || manager->Configs.size() <= POWER_CONFIG_INDEX ||
        !manager->Configs[POWER_CONFIG_INDEX]) {
        return 0.0f;
    }
    const IncrementalConfig& power = *manager->Configs[POWER_CONFIG_INDEX];
    // Divides by the number of levels, not by the top level: with 10 levels, level 3 gives 0.3 and
    // the top level 9 gives 0.9, never 1.
    return static_cast<float>(power.CurrentLevel()) / static_cast<float>(power.MaxLevel());
}

int IncrementalManager::GetMoney() const {
    return GCM::Instance != nullptr ? GCM::Instance->coinBalance() : 0;
}

void IncrementalManager::UseMoney(const int amount) {
    if (GCM::Instance != nullptr) {
        GCM::Instance->SpendCoins(amount);
    }
    OnMoneyChanged.Invoke();
}

void IncrementalManager::OnMoneyHasChanged() {
    OnMoneyChanged.Invoke();
}

void IncrementalManager::Awake() {
    _instance = this;
    for (const auto& config : Configs) {
        if (config) {
            config->Init();
        }
    }
}

void IncrementalManager::Start() {
    if (GCM::Instance != nullptr) {
        coinSubscription_ = GCM::Instance->OnCoinChanged.Subscribe([this] { OnMoneyHasChanged(); });
    }
}

void IncrementalManager::OnDestroy() {
    if (GCM::Instance != nullptr && coinSubscription_) {
        GCM::Instance->OnCoinChanged.Unsubscribe(coinSubscription_);
    }
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace game
