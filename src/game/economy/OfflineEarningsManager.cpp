/*
 * Measures the time since the last collection and turns it into coins at the rate given by Config.
 * Awake loads the stored date, the popup then asks CanShowPopup and CurrentCoinsEarned, and
 * DoCollect restarts the clock. The amount has to be read before DoCollect, which itself pays
 * nothing.
 */
#include "game/economy/OfflineEarningsManager.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/OfflineDate.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

namespace {

engine::WallTime Now() {
    const engine::LocalDateTime now = engine::Device::now();
    return {now.instant, now.utcOffset};
}

} // namespace

OfflineEarningsManager* OfflineEarningsManager::Instance() {
    if (_instance == nullptr && engine::World::HasCurrent()) {
        _instance = engine::World::Current().FindObjectOfType<OfflineEarningsManager>();
    }
    return _instance;
}

void OfflineEarningsManager::Awake() {
    _instance = this;
    Load();
}

void OfflineEarningsManager::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void OfflineEarningsManager::Load() {
    const std::string stored = engine::PlayerPrefs::GetString(LAST_COLLECT, "");
    if (const auto ticks = OfflineDate::Decode(stored)) {
        _lastCollect = *ticks;
        return;
    }
    if (!stored.empty()) {
        spdlog::warn("offline earnings: stored date \"{}\" does not parse; the clock restarts now",
                     stored);
    }
    // A first launch or an unreadable date starts the count at zero hours.
    StoreNow();
}

double OfflineEarningsManager::HoursAway() const {
    const std::int64_t now = OfflineDate::UtcTicks(Now());
    return static_cast<double>(now - _lastCollect) / OfflineDate::TICKS_PER_HOUR;
}

bool OfflineEarningsManager::CanShowPopup(const bool disableAfterChecking) {
    const bool result = _canCollect && HoursAway() >= MIN_HOURS;
    // The flag is cleared even when the answer is false: a first check after 30 minutes away uses
    // up the offer until the process restarts.
    if (disableAfterChecking) {
        _canCollect = false;
    }
    return result;
}

int OfflineEarningsManager::CoinsPerHours() const {
    return Config ? static_cast<int>(std::nearbyint(Config->Evaluate(0))) : 0;
}

int OfflineEarningsManager::CurrentCoinsEarned() const {
    // A clock set back earns nothing rather than taking coins.
    const double hours = std::clamp(HoursAway(), 0.0, MAX_HOURS);
    // nearbyint by default rounds halves to even: 1.25 hours at 10 coins make 12.5 and so 12,
    // while 8 hours count as 5 and make 50.
    return static_cast<int>(std::nearbyint(hours * CoinsPerHours()));
}

void OfflineEarningsManager::DoCollect() {
    _canCollect = false;
    StoreNow();
}

void OfflineEarningsManager::StoreNow() {
    // One clock reading serves both the field and the stored text, so the two agree.
    const engine::WallTime now = Now();
    _lastCollect = OfflineDate::UtcTicks(now);
    engine::PlayerPrefs::SetString(LAST_COLLECT, OfflineDate::Encode(now));
}

} // namespace game
