/*
 * Turns the running game into one record per level attempt, partly by polling once a frame and
 * partly through events for deaths, landings and chest prizes. Observe drives the polling: it
 * closes an attempt whose level has gone, tallies spending while none is open, opens one when play
 * starts on a new level, then updates it. The event handlers write straight into the open record
 * and do nothing between attempts. Flags for completion, death and revival gather during the
 * attempt and are turned into a result only when it closes.
 */
#include "app/bot/AttemptTracker.h"

#include "app/bot/StreetScan.h"
#include "content/meta/MetaAssets.h"
#include "engine/core/Transform.h"
#include "game/bonus/BonusLevelScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalManager.h"
#include "game/economy/ReviveScript.h"
#include "game/environment/EnvScript.h"
#include "game/finish/BonusScript.h"
#include "game/finish/MultiplierRVScript.h"
#include "game/gang/AllySpot.h"
#include "game/level/LevelScript.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/LeaderboardData.h"
#include "game/player/PlayerScript.h"
#include "game/shop/Shop.h"

#include <algorithm>

namespace app::bot {

AttemptTracker::AttemptTracker(const unsigned seed, const StreetScan& street)
    : seed_(seed), street_(street) {
    deathSubscription_ = game::PlayerScript::OnPlayerDeath.Subscribe([this] { OnPlayerDeath(); });
    landingSubscription_ = game::BonusScript::OnLanded.Subscribe(
        [this](int platform, int before, int after) { OnLanded(platform, before, after); });
    // The attempt stays open after a win until its level is replaced, so chests opened in that
    // time still land in its record.
    prizeSubscription_ = game::ChestRoomAdapter::OnRewardCollected.Subscribe([this](int coins) {
        if (open_) {
            open_->chestPrizes.push_back(coins);
        }
    });
}

// The handlers capture this and the events are static, so they outlive the tracker; a subscription
// left behind would call into a destroyed object.
AttemptTracker::~AttemptTracker() {
    game::PlayerScript::OnPlayerDeath.Unsubscribe(deathSubscription_);
    game::BonusScript::OnLanded.Unsubscribe(landingSubscription_);
    game::ChestRoomAdapter::OnRewardCollected.Unsubscribe(prizeSubscription_);
}

// One call can both close an attempt and open the next. Closing must come first, because Begin
// overwrites the level, the start time and the flags that Close reads.
std::optional<LevelRecord> AttemptTracker::Observe(const double wallSecondsNow) {
    std::optional<LevelRecord> closed;
    if (open_ && (!level_ || game::LevelScript::Instance != level_.Get())) {
        closed = Close(wallSecondsNow);
    }
    if (!open_) {
        WatchMenuSpending();
    }
    if (!open_ && game::GCM::Playing && game::GCM::Instance != nullptr &&
        game::LevelScript::Instance != nullptr && !(level_ == game::LevelScript::Instance)) {
        Begin(wallSecondsNow);
    }
    if (open_) {
        Follow();
    }
    return closed;
}

// Takes the values that must be read as the run starts, such as upgrade levels and worn items,
// which later purchases could change. It then resets all the state left by the previous attempt.
// The caller has checked that both the manager and the level exist.
void AttemptTracker::Begin(const double wallSecondsNow) {
    const game::GCM& manager = *game::GCM::Instance;
    const game::LevelScript& level = *game::LevelScript::Instance;
    LevelRecord record;
    record.seed = seed_;
    record.cl = game::GCM::cl();
    record.bossMode = manager.bossMode;
    record.bonusMode = manager.bonusMode;
    record.gangMode = manager.gangMode;
    record.difficulty = game::GCM::currentDifficultyLevel();
    record.winStreak = game::GCM::currentWinStreak();
    record.finishZ = level.finishZ;
    record.env = game::EnvScript::Instance != nullptr ? game::EnvScript::Instance->envIndex : 0;
    WatchMenuSpending();
    record.spent = menuSpent_;
    menuSpent_ = 0;
    // Dropping the baseline keeps coins gained or lost during the run out of the next menu tally;
    // the first reading after the run only sets a new one.
    menuBalance_.reset();
    RecordWornItems(record);
    if (const game::IncrementalManager* upgrades = game::IncrementalManager::Instance()) {
        for (const auto& config : upgrades->Configs) {
            if (config) {
                record.upgrades.emplace_back(config->ID, config->CurrentLevel());
            }
        }
    }
    open_ = record;
    level_ = engine::Ref<game::LevelScript>(game::LevelScript::Instance);
    startedAt_ = wallSecondsNow;
    lastBalance_ = manager.coinBalance();
    bankedBalance_.reset();
    completed_ = false;
    died_ = false;
    revived_ = false;
    deadPlayer_ = {};
}

// Adds up the falls in balance and ignores the rises. Readings of 300, 250, 400 and 380 give 50 +
// 20 = 70 spent, although the balance ended higher than it began.
void AttemptTracker::WatchMenuSpending() {
    if (game::GCM::Instance == nullptr) {
        return;
    }
    const int balance = game::GCM::Instance->coinBalance();
    if (menuBalance_ && balance < *menuBalance_) {
        menuSpent_ += *menuBalance_ - balance;
    }
    menuBalance_ = balance;
}

void AttemptTracker::RecordWornItems(LevelRecord& record) {
    using game::Palvex::Shop::Shop;
    const auto categories = Shop::GetCategories();
    for (size_t index = 0; index < categories.size(); ++index) {
        // A category with nothing selected is left out, so an item's place in the list need not
        // match its category's index.
        if (const auto item = Shop::GetSelectedItem(static_cast<int>(index))) {
            record.items.push_back({categories[index]->name, item->Name(), item->Id()});
        }
    }
}

void AttemptTracker::Follow() {
    LevelRecord& record = *open_;
    ++record.frames;
    // Once the level is destroyed the reference yields null and the last counts read stay in the
    // record.
    if (const game::LevelScript* level = level_.Get()) {
        record.totalPedCount = level->totalPedCount;
        record.totalSlapCount = level->totalSlapCount;
    }
    if (game::GCM::Instance != nullptr) {
        lastBalance_ = game::GCM::Instance->coinBalance();
    }
    // The balance is latched on the first frame that counts as complete, after lastBalance_ has
    // been refreshed above. It is the mark that a later multiplier payout is measured against.
    if (!completed_ && game::GamePhase::Complete()) {
        completed_ = true;
        bankedBalance_ = lastBalance_;
    }
    const game::PlayerScript* player = game::PlayerScript::Instance;
    if (player != nullptr) {
        const auto held =
            std::count_if(player->allySpots.begin(), player->allySpots.end(),
                          [](const auto& spot) { return spot && spot->gangAllyScript; });
        // Keeps the peak: holding 2, then 5, then 3 allies records 5.
        record.allies = std::max(record.allies, static_cast<int>(held));
    }
    if (const game::BonusLevelScript* course = game::BonusLevelScript::Instance) {
        record.vases = course->vasesSmashed;
    }
    // A revival shows in one of two ways: a living player object other than the one that died, or
    // the revive offer's own flag. Comparing with deadPlayer_ keeps the old object from counting
    // as a rebuilt one.
    const bool rebuilt = died_ && player != nullptr && !player->dead && !(deadPlayer_ == player);
    const bool revivedByOffer =
        game::ReviveScript::Instance != nullptr && game::ReviveScript::Instance->revived;
    if (died_ && (rebuilt || revivedByOffer)) {
        revived_ = true;
    }
    const game::MultiplierRVScript* multiplier = game::MultiplierRVScript::Instance;
    // A click on the claim is not enough; the balance must also have risen above the banked one.
    // With 500 banked, a claim that leaves 500 records no multiplier, and one that brings it to
    // 900 does.
    if (bankedBalance_ && multiplier != nullptr && multiplier->clickedClaim &&
        lastBalance_ > *bankedBalance_) {
        record.multiplier = multiplier->currentMult;
    }
}

LevelRecord AttemptTracker::Close(const double wallSecondsNow) {
    LevelRecord record = *open_;
    open_.reset();
    const int startCl = record.cl;
    record.coinBalance =
        game::GCM::Instance != nullptr ? game::GCM::Instance->coinBalance() : lastBalance_;
    // Completion is tested first, so a finished attempt is never called skipped even if the level
    // number has moved on. Without completion, an attempt begun at 7 is skipped if the number is
    // now 8 and failed if it is still 7.
    if (completed_) {
        record.result = revived_ ? "revived-complete" : "complete";
    } else if (game::GCM::cl() > startCl) {
        record.result = "skipped";
    } else {
        record.result = revived_ ? "revived-fail" : "fail";
    }
    record.wallSeconds = wallSecondsNow - startedAt_;
    if (const auto* keys =
            game::PalvexPackages::Tech::ChestRoom::ChestRoomKeysManager::Instance()) {
        record.keys = keys->CurrentKeys();
    }
    record.rank = content::meta::Leaderboard()->LeaderboardRankData.StoredRank();
    return record;
}

void AttemptTracker::OnPlayerDeath() {
    if (!open_ || game::PlayerScript::Instance == nullptr) {
        return;
    }
    died_ = true;
    // Remembers which object died so Follow can recognise a replacement. A second death in the
    // same attempt overwrites both this and the cause.
    deadPlayer_ = engine::Ref<game::PlayerScript>(game::PlayerScript::Instance);
    const game::PlayerScript& player = *game::PlayerScript::Instance;
    // The game names what killed it; a death by another way is put down to what was near.
    open_->cause = !player.causeOfDeath.empty()
                       ? player.causeOfDeath
                       : LikelyCauseOfDeath(street_.hazards(), player.transform().position());
}

void AttemptTracker::OnLanded(const int platform, const int earnedBefore, const int earnedAfter) {
    if (!open_) {
        return;
    }
    open_->earnedBefore = earnedBefore;
    open_->earnedAfter = earnedAfter;
    // A negative platform means none was hit, and is stored as empty rather than as a number.
    open_->platform = platform >= 0 ? std::optional<int>(platform) : std::nullopt;
}

} // namespace app::bot
