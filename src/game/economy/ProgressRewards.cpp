/*
 * Keeps a reward track's step and experience in PlayerPrefs under keys built from the track's
 * name, and reads them back on each use. AddXp compares the sum with the current step's
 * requirement, moves on through StepUp when it is reached, and then tells the listeners of
 * OnAddXp.
 */
#include "game/economy/ProgressRewards.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/Rewards.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

int ProgressRewards::RewardStep() const {
    return std::max(0, engine::PlayerPrefs::GetInt(RewardProgressSteps(), 0));
}

void ProgressRewards::SetRewardStep(const int step) {
    engine::PlayerPrefs::SetInt(RewardProgressSteps(), step);
}

float ProgressRewards::RewardXp() const {
    return engine::PlayerPrefs::GetFloat(RewardProgressXp(), 0.0f);
}

void ProgressRewards::SetRewardXp(const float xp) {
    engine::PlayerPrefs::SetFloat(RewardProgressXp(), xp);
}

// With shares {3, 5}, step 0 needs 3 and step 1 or later needs 5; an empty list makes every step
// need 1.
float ProgressRewards::RewardXpRequired() const {
    if (m_LevelsXpSteps.empty()) {
        return 1.0f;
    }
    const int last = static_cast<int>(m_LevelsXpSteps.size()) - 1;
    return m_LevelsXpSteps[static_cast<size_t>(std::clamp(RewardStep(), 0, last))];
}

float ProgressRewards::NormalizedXpCurrentAmount() const {
    const float required = RewardXpRequired();
    return required > 0.0f ? RewardXp() / required : 1.0f;
}

bool ProgressRewards::IsRewardsAvailable() const {
    return std::any_of(m_Reward.begin(), m_Reward.end(),
                       [](const std::shared_ptr<Rewards>& r) { return r && r->CanBeCollected(); });
}

Rewards* ProgressRewards::GetStepedReward() const {
    if (m_Reward.empty()) {
        return nullptr;
    }
    // The stored step can grow past the list, so the remainder wraps it: step 4 of 3 rewards is
    // index 1.
    return m_Reward[static_cast<size_t>(RewardStep()) % m_Reward.size()].get();
}

void ProgressRewards::StepUp() {
    if (!IsRewardsAvailable()) {
        // Nothing left to offer: one step on, so the loop below cannot run for ever.
        SetRewardStep(RewardStep() + 1);
        spdlog::warn("progress track {}: stepped up with no reward left to collect",
                     m_ProgressName);
        return;
    }
    // Ends because a collectable reward exists and the wrapping index reaches each one. With the
    // second of three rewards owned, step 0 goes to 2.
    do {
        SetRewardStep(RewardStep() + 1);
    } while (GetStepedReward() == nullptr || !GetStepedReward()->CanBeCollected());
}

void ProgressRewards::AddXp(const float xp) {
    const float origin = RewardXp();
    // Read before StepUp, which can change the requirement. With 2 stored, 2 added and 3 required,
    // 1 is carried over to the next step.
    const float required = RewardXpRequired();
    const float sum = origin + xp;
    const bool stepUp = required <= sum;
    if (stepUp) {
        SetRewardXp(sum - required);
        StepUp();
    } else {
        SetRewardXp(sum);
    }
    OnAddXp.Invoke(origin, xp, required, RewardXp(), stepUp);
}

} // namespace game
