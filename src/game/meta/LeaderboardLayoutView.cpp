/*
 * Runs one showing of the board from opening to close. Show reads the stored rank, works out the
 * new one, reports both and starts the Showing routine, which builds the entries with Fill and
 * then either animates the climb or, at rank 1, just pauses. The skip flag is shared by the
 * routine, its waits and StopShowing, and decides whether a tap shortens the animation or closes
 * the board. Hide undoes what Fill built and hands control back through onComplete.
 */
#include "game/meta/LeaderboardLayoutView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/FX.h"
#include "game/meta/LeaderboardData.h"
#include "game/meta/LeaderboardPlayerSlot.h"
#include "game/meta/LeaderboardTuning.h"
#include "game/sdk/Kelvari.h"

#include <spdlog/spdlog.h>

namespace game::Palvex::Meta {

namespace {

const LeaderboardData& DataOrDefaults(const std::shared_ptr<const LeaderboardData>& data) {
    static const LeaderboardData DEFAULTS;
    // The fallback is static, so the returned reference outlives the call. When data is set, the
    // reference lasts only as long as the shared object does.
    return data ? *data : DEFAULTS;
}

} // namespace

int LeaderboardLayoutView::GetRankEarned(const int newScore) const {
    return DataOrDefaults(m_LeaderboardData).LeaderboardRankData.RankEarned(m_PlayerRank, newScore);
}

int LeaderboardLayoutView::GetNextRank(const int newScore) const {
    return m_PlayerRank - GetRankEarned(newScore);
}

void LeaderboardLayoutView::Show(const int previousScore, const int newScore,
                                 const std::string& playerName,
                                 std::optional<engine::Sprite> playerFlag,
                                 std::function<void()> onCompleteAction) {
    onComplete = std::move(onCompleteAction);
    // A showing that ran to its end leaves skip raised. Without this reset the next one would pass
    // through every wait and close at once.
    skip = false;
    showing_ = true;
    gameObject().SetActive(true);
    FX::Play(&FX::leaderboardSlide);
    // The rank has to be loaded before GetRankEarned is called, because that method measures the
    // climb from m_PlayerRank.
    m_PlayerRank = previousRank =
        DataOrDefaults(m_LeaderboardData).LeaderboardRankData.StoredRank();
    newRank = m_PlayerRank - GetRankEarned(newScore);
    // SendEvent reads previousRank and newRank from the members, so both must be set by now.
    SendEvent(LeaderboardTuning::SHOW_EVENT);
    StartRoutine(Showing({previousScore, newScore}, playerName, std::move(playerFlag)));
}

// The name and flag are taken by value because the routine goes on after Show has returned, when
// references to its arguments could dangle.
engine::Routine LeaderboardLayoutView::Showing(const Scores scores, const std::string playerName,
                                               const std::optional<engine::Sprite> playerFlag) {
    Fill(scores.previous, playerName, playerFlag);
    // Rank 1 has no place left to climb, so the board is only held on screen for a while.
    if (m_PlayerRank > 1) {
        co_await Animate(scores);
    } else {
        co_await Wait(LeaderboardTuning::TOP_RANK_WAIT);
    }
    // A raised flag here means a tap came during the animation, so the board closes now. Otherwise
    // the flag is raised to make the next StopShowing close it.
    if (skip) {
        Hide();
    } else {
        skip = true;
    }
}

float LeaderboardLayoutView::Step() const {
    // The player's entry is measured first, then the top rival. With no entries at all the step is
    // the margin alone, so Fill must have run before the result is useful for scrolling.
    const LeaderboardPlayerSlot* any = m_PlayerSlot      ? m_PlayerSlot.Get()
                                       : m_Slots.empty() ? nullptr
                                                         : m_Slots.front().Get();
    return (any != nullptr ? any->Height() : 0.0f) + DataOrDefaults(m_LeaderboardData).margin;
}

LeaderboardPlayerSlot* LeaderboardLayoutView::AddSlot(const float y) {
    engine::RectTransform* parent = m_SlotParent.Get();
    engine::GameObject* made =
        engine::Instantiate(m_SlotPrefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0),
                            parent != nullptr ? &parent->transform() : &transform());
    auto* slot =
        made != nullptr ? made->GetComponentInChildren<LeaderboardPlayerSlot>(true) : nullptr;
    // Fill stops adding rows on this null, so a bad template gives one warning and not one for
    // each row.
    if (slot == nullptr) {
        spdlog::warn("leaderboard: template '{}' makes no entry", m_SlotPrefab);
        return nullptr;
    }
    if (engine::RectTransform* rect = slot->Rect()) {
        rect->SetAnchoredPosition({0.0f, y});
    }
    return slot;
}

void LeaderboardLayoutView::SetUpRival(LeaderboardPlayerSlot& slot, const int rank,
                                       const glm::vec2 position) {
    const LeaderboardData& data = DataOrDefaults(m_LeaderboardData);
    LeaderboardPlayerSlot::Setup setup;
    setup.anchoredPosition = position;
    setup.rank = rank;
    // Each draw is independent, so two rivals can share a name. An empty pool and a blank entry
    // both end up as "Player".
    setup.name = m_PseudoPool.empty() ? std::string("Player")
                                      : m_PseudoPool[static_cast<size_t>(engine::Random::Range(
                                            0, static_cast<int>(m_PseudoPool.size())))];
    if (setup.name.empty()) {
        setup.name = "Player";
    }
    if (!m_FlagPool.empty()) {
        setup.flag = m_FlagPool[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(m_FlagPool.size())))];
    }
    setup.colors = data.LeaderboardRankData.GetBackgroundColorsByRank(rank, false);
    setup.medal = data.GetMedalByRank(rank);
    slot.Initialize(setup);
}

void LeaderboardLayoutView::Fill(const int previousScore, const std::string& playerName,
                                 const std::optional<engine::Sprite>& playerFlag) {
    const LeaderboardData& data = DataOrDefaults(m_LeaderboardData);
    engine::RectTransform* parent = m_SlotParent.Get();
    // This is both the offset of the next row and the size of the list so far. It starts from the
    // parent's current height, which Hide sets back to zero so that a new showing begins at the
    // top.
    float height = parent != nullptr ? parent->sizeDelta().y : 0.0f;
    const bool nearTheTop = m_PlayerRank < data.playerSlotIndex;
    for (int i = 0; i < data.slotCount; ++i) {
        // With playerSlotIndex 4 and nine slots, a player at rank 100 sees ranks 96 to 104 and
        // sits in row 4. At rank 3 there are too few better ranks to fill the rows above, so the
        // list starts with the player and runs from 3 to 11.
        const int rank = nearTheTop ? m_PlayerRank + i : m_PlayerRank - data.playerSlotIndex + i;
        LeaderboardPlayerSlot* slot = AddSlot(-height);
        if (slot == nullptr) {
            break;
        }
        if (rank == m_PlayerRank) {
            LeaderboardPlayerSlot::Setup setup;
            setup.anchoredPosition = {0.0f, -height};
            setup.rank = rank;
            setup.name = playerName;
            setup.flag = playerFlag;
            setup.colors = data.LeaderboardRankData.GetBackgroundColorsByRank(rank, true);
            setup.medal = data.GetMedalByRank(rank);
            setup.isPlayer = true;
            setup.score = previousScore;
            slot->Initialize(setup);
            m_PlayerSlot = slot;
        } else {
            SetUpRival(*slot, rank, {0.0f, -height});
            // The player's entry is kept out of m_Slots, so the code that scrolls and recycles the
            // rivals leaves it alone.
            m_Slots.emplace_back(slot);
        }
        height += slot->Height() + data.margin;
        if (parent != nullptr) {
            parent->SetSizeDelta({parent->sizeDelta().x, height});
        }
    }
    // This comes after the loop because the scroll distance is measured from an entry that already
    // exists.
    ScrollParent(nearTheTop ? 2 : 1);
    if (m_PlayerRank > 1 && m_PlayerSlot) {
        // The player's entry stays put over the others while they scroll past it.
        m_PlayerSlot->transform().SetParent(&transform(), true);
        m_PlayerSlot->transform().SetAsLastSibling();
    }
}

void LeaderboardLayoutView::ScrollParent(const int entries) {
    if (engine::RectTransform* parent = m_SlotParent.Get()) {
        // The offset is set outright and not added to the old one, so repeated calls do not build
        // up.
        parent->SetAnchoredPosition({parent->anchoredPosition().x, -Step() * entries});
    }
}

void LeaderboardLayoutView::StopShowing() {
    // While the animation runs, the first call only raises the flag, which ends the current wait
    // and the steps after it. Once the flag is up, a call closes the board.
    if (skip) {
        Hide();
    } else {
        skip = true;
    }
}

void LeaderboardLayoutView::SendEvent(const char* name) const {
    const AnalyticsProperties properties{
        {"level_number", Kelvari::CurrentLevel()},
        {"game_count", std::to_string(Kelvari::GameCount())},
        {"previous_rank", previousRank},
        {"new_rank", newRank},
    };
    Kelvari::TrackCustomEvent(name, properties, LeaderboardTuning::EVENT_TYPE);
}

void LeaderboardLayoutView::DestroyEntries() {
    for (const engine::Ref<LeaderboardPlayerSlot>& slot : m_Slots) {
        if (slot) {
            engine::Destroy(&slot->gameObject());
        }
    }
    m_Slots.clear();
    // The player's entry is not in m_Slots and may have been moved out of the slot parent, so it
    // needs its own removal.
    if (m_PlayerSlot) {
        engine::Destroy(&m_PlayerSlot->gameObject());
    }
    m_PlayerSlot = nullptr;
}

void LeaderboardLayoutView::Hide() {
    // Both a tap and the end of Showing can get here. The guard keeps the hide event and the
    // callback to one per showing.
    if (!showing_) {
        return;
    }
    showing_ = false;
    // The event goes out before the ranks are set back to -1 below, since it reports them.
    SendEvent(LeaderboardTuning::HIDE_EVENT);
    DestroyEntries();
    if (engine::RectTransform* parent = m_SlotParent.Get()) {
        parent->SetAnchoredPosition({parent->anchoredPosition().x, 0.0f});
        parent->SetSizeDelta({parent->sizeDelta().x, 0.0f});
    }
    previousRank = newRank = -1;
    // The callback is moved to a local and called last, when the board is fully reset. It can then
    // call Show again without its new onComplete being wiped here.
    std::function<void()> close = std::move(onComplete);
    onComplete = nullptr;
    gameObject().SetActive(false);
    if (close) {
        close();
    }
}

} // namespace game::Palvex::Meta
