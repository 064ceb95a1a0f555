#pragma once

#include "app/bot/LevelRecord.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>

namespace game {
class LevelScript;
class PlayerScript;
} // namespace game

namespace app::bot {

class StreetScan;

// Watches the game frame by frame and writes up each level attempt: it opens when a level's
// run first starts and closes when that level is left (the next level, a retry or a skip).
class AttemptTracker {
public:
    // `street` is read when the player dies, to name the cause.
    AttemptTracker(unsigned seed, const StreetScan& street);
    ~AttemptTracker();
    AttemptTracker(const AttemptTracker&) = delete;
    AttemptTracker& operator=(const AttemptTracker&) = delete;

    // After every frame; returns the attempt that frame closed, if any.
    std::optional<LevelRecord> Observe(double wallSecondsNow);

    bool attemptOpen() const { return open_.has_value(); }
    // Frames since the open attempt began.
    int framesInAttempt() const { return open_ ? open_->frames : 0; }

private:
    void Begin(double wallSecondsNow);
    void Follow();
    LevelRecord Close(double wallSecondsNow);
    void OnPlayerDeath();
    void OnLanded(int platform, int earnedBefore, int earnedAfter);
    // Between attempts the balance only falls by what the menu sells.
    void WatchMenuSpending();
    static void RecordWornItems(LevelRecord& record);

    unsigned seed_;
    const StreetScan& street_;
    engine::Event<>::Subscription deathSubscription_;
    engine::Event<int, int, int>::Subscription landingSubscription_;
    engine::Event<int>::Subscription prizeSubscription_;

    std::optional<LevelRecord> open_;
    engine::Ref<game::LevelScript> level_;
    double startedAt_ = 0.0;
    int lastBalance_ = 0;
    // The balance just after the complete screen banked the earnings.
    std::optional<int> bankedBalance_;
    bool completed_ = false;
    bool died_ = false;
    bool revived_ = false;
    engine::Ref<game::PlayerScript> deadPlayer_;
    std::optional<int> menuBalance_;
    int menuSpent_ = 0;
};

} // namespace app::bot
