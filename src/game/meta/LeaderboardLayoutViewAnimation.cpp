/*
 * Plays the climb. Animate enlarges the player's entry, lets Climb scroll the rivals down one step
 * for each place earned, makes room at the new rank, shrinks the entry back and confirms the
 * result. The player's entry does not travel: the rivals move past it while RecycleLowest feeds
 * better ranks in at the top. Each stage first checks skip, which also cuts every Wait short, so a
 * tap runs quickly through to storing the rank. m_PlayerRank keeps the old rank throughout, and
 * MakeRoom relies on that.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/meta/LeaderboardData.h"
#include "game/meta/LeaderboardLayoutView.h"
#include "game/meta/LeaderboardPlayerSlot.h"
#include "game/meta/LeaderboardTuning.h"

#include <cmath>

namespace game::Palvex::Meta {

namespace {

const LeaderboardAnimationData&
AnimationOrDefaults(const std::shared_ptr<const LeaderboardAnimationData>& data) {
    // Animate and Climb hold this reference across their waits, so the data object has to stay
    // alive until the climb is over.
    static const LeaderboardAnimationData DEFAULTS;
    return data ? *data : DEFAULTS;
}

const LeaderboardData& BoardOrDefaults(const std::shared_ptr<const LeaderboardData>& data) {
    static const LeaderboardData DEFAULTS;
    return data ? *data : DEFAULTS;
}

} // namespace

engine::Routine LeaderboardLayoutView::Wait(const float seconds) {
    // The unscaled clock keeps the board moving whatever the game's time scale is. A zero or
    // negative wait has its deadline already met.
    const double until = engine::Time::unscaledTimeAsDouble() + seconds;
    co_await engine::WaitUntil(
        [this, until] { return skip || engine::Time::unscaledTimeAsDouble() >= until; });
}

engine::Routine LeaderboardLayoutView::Animate(const Scores scores) {
    const LeaderboardAnimationData& animation = AnimationOrDefaults(m_LeaderboardAnimationData);
    const int rankStep = GetRankEarned(scores.next);
    const int newPlayerRank = m_PlayerRank - rankStep;
    if (!skip && m_PlayerSlot) {
        m_PlayerSlot->Scale(animation.playerUpScaleFactor, animation.playerUpScaleDuration);
        co_await Wait(animation.playerUpScaleDuration);
    }
    if (!skip) {
        co_await Climb(scores, rankStep);
    }
    if (!skip) {
        co_await Wait(LeaderboardTuning::SETTLE_WAIT);
    }
    if (!skip) {
        // The passed rivals are given their new ranks before RecycleLowest runs, because it
        // derives the incoming rival's rank from the one now at the top.
        MakeRoom(newPlayerRank);
        co_await engine::NextFrame();
        RecycleLowest();
    }
    if (!skip && m_PlayerSlot) {
        m_PlayerSlot->Scale(1.0f, animation.playerDownScaleDuration);
        co_await Wait(animation.playerDownScaleDuration + LeaderboardTuning::SETTLE_WAIT);
    }
    if (!skip) {
        Confirm(newPlayerRank);
    }
    // This stands outside the skip checks so that a skipped climb still counts, and ahead of the
    // last wait so that the rank is already stored while the result is on show.
    BoardOrDefaults(m_LeaderboardData).LeaderboardRankData.StoreRank(newPlayerRank);
    if (!skip) {
        co_await Wait(animation.waitingTime);
    }
}

engine::Routine LeaderboardLayoutView::Climb(const Scores scores, const int rankStep) {
    const LeaderboardAnimationData& animation = AnimationOrDefaults(m_LeaderboardAnimationData);
    // A short climb can round this to 0, which means no vibration. The test in the loop also keeps
    // the remainder from dividing by zero.
    const int hapticStep = static_cast<int>(
        std::nearbyint(static_cast<float>(rankStep) * LeaderboardTuning::HAPTIC_SHARE));
    const double started = engine::Time::unscaledTimeAsDouble();
    double schedule = 0.0;
    for (int i = 0; i < rankStep && !skip; ++i) {
        if (hapticStep != 0 && i % hapticStep == 0) {
            Haptics::HapticVibrate(0);
        }
        // Ease-out makes the count quick at first and slow near the end. Halfway through the steps
        // the progress is 0.75, so a count from 100 to 200 already shows 175.
        const float progress = engine::EvaluateEase(
            engine::Ease::OutQuad, static_cast<float>(i) / static_cast<float>(rankStep));
        if (m_PlayerSlot) {
            m_PlayerSlot->UpdateScore(static_cast<int>(
                std::nearbyint(scores.previous + (scores.next - scores.previous) * progress)));
        }
        const double elapsed = engine::Time::unscaledTimeAsDouble() - started;
        // The time left is shared over the steps left, raised to a power. The divisor is never
        // below 1, and on the last step it is exactly 1, so that step takes all the time that
        // remains.
        const double stepTime = (animation.duration - elapsed) /
                                std::pow(rankStep - i, LeaderboardTuning::STEP_TIME_POWER);
        schedule += std::max(stepTime, 0.0);
        // When frames take longer than the schedule allows, steps are done without motion or
        // waiting until the climb has caught up.
        const bool onTime = elapsed < schedule;
        // The new rival is placed above the list before everything shifts, so it slides in with
        // the others and leaves no gap.
        RecycleLowest();
        MoveOthersDown(onTime ? static_cast<float>(stepTime) : 0.0f);
        if (onTime) {
            // Waiting for a point on the schedule, and not for stepTime itself, keeps the
            // overshoot of each frame from adding up.
            co_await Wait(
                static_cast<float>(started + schedule - engine::Time::unscaledTimeAsDouble()));
        }
    }
    // The loop stops short of full progress, and a skip can end it sooner, so the exact total is
    // written here.
    if (m_PlayerSlot) {
        m_PlayerSlot->UpdateScore(scores.next);
    }
}

void LeaderboardLayoutView::MoveOthersDown(const float duration) {
    const float step = Step();
    for (const engine::Ref<LeaderboardPlayerSlot>& slot : m_Slots) {
        engine::RectTransform* rect = slot ? slot->Rect() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        // The earlier tween must end before the position is read, or the next target would be
        // measured from an entry still in motion.
        engine::Tween::Kill(*rect, true);
        slot->MoveAnchoredPosition(rect->anchoredPosition() - glm::vec2(0.0f, step), duration);
    }
}

// The lowest rival comes back at the top as the next better rank, so the list never runs
// out while it scrolls; not past rank 1.
void LeaderboardLayoutView::RecycleLowest() {
    // With fewer than two rivals the top and the lowest would be the same entry.
    if (m_Slots.size() < 2 || !m_Slots.front() || !m_Slots.back()) {
        return;
    }
    LeaderboardPlayerSlot& top = *m_Slots.front();
    if (top.m_Rank <= 1) {
        return;
    }
    engine::RectTransform* topRect = top.Rect();
    engine::Tween::Kill(*topRect, true);
    const glm::vec2 above = topRect->anchoredPosition() + glm::vec2(0.0f, Step());
    // The reference is copied before pop_back removes it from the list. Putting it back at the
    // front keeps m_Slots in order from top to bottom, which the next call depends on.
    engine::Ref<LeaderboardPlayerSlot> lowest = m_Slots.back();
    m_Slots.pop_back();
    engine::Tween::Kill(*lowest->Rect(), true);
    SetUpRival(*lowest, top.m_Rank - 1, above);
    m_Slots.insert(m_Slots.begin(), lowest);
}

// The rivals the player passed each drop one place, closing the gap its entry left.
void LeaderboardLayoutView::MakeRoom(const int newPlayerRank) {
    const LeaderboardData& data = BoardOrDefaults(m_LeaderboardData);
    for (const engine::Ref<LeaderboardPlayerSlot>& slot : m_Slots) {
        // On a climb from 100 to 90, the rival at 90 becomes 91 and the one at 99 becomes 100,
        // while those at 89 and 101 stay as they are.
        if (!slot || slot->m_Rank < newPlayerRank || slot->m_Rank >= m_PlayerRank) {
            continue;
        }
        engine::Tween::Kill(*slot->Rect(), true);
        slot->MoveSlotDown(data.margin);
        const int passed = slot->m_Rank + 1;
        slot->Refresh(passed, data.LeaderboardRankData.GetBackgroundColorsByRank(passed, false),
                      data.GetMedalByRank(passed));
    }
}

void LeaderboardLayoutView::Confirm(const int newPlayerRank) {
    const LeaderboardData& data = BoardOrDefaults(m_LeaderboardData);
    FX::Play(&FX::leaderboardPositive);
    Haptics::HapticVibrate(1);
    if (LeaderboardPlayerSlot* player = m_PlayerSlot.Get()) {
        player->Refresh(newPlayerRank,
                        data.LeaderboardRankData.GetBackgroundColorsByRank(newPlayerRank, true),
                        data.GetMedalByRank(newPlayerRank));
        player->OnValidation();
    }
}

} // namespace game::Palvex::Meta
