#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace game {

class IncrementalConfig;

// Coins earned while away: the coins per hour of an upgrade times the hours since the last
// collection, capped. Offered at most once per launch of the app.
class OfflineEarningsManager : public engine::Component {
public:
    static constexpr const char* LAST_COLLECT = "PalvexOfflineDate";
    static constexpr double MAX_HOURS = 5.0;
    static constexpr double MIN_HOURS = 1.0;

    // True when the process starts; cleared by the first check and by a collection.
    inline static bool _canCollect = true;

    // The registered manager, or the first one in the scene.
    static OfflineEarningsManager* Instance();

    std::shared_ptr<IncrementalConfig> Config;

    bool CanShowPopup(bool disableAfterChecking);
    int CurrentCoinsEarned() const;
    int CoinsPerHours() const;
    void DoCollect();
    // Real-valued hours since the last collection; negative when the clock went back.
    double HoursAway() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Load();
    void StoreNow();

    inline static OfflineEarningsManager* _instance = nullptr;
    // 100-nanosecond ticks since 0001-01-01 UTC.
    std::int64_t _lastCollect = 0;
};

} // namespace game
