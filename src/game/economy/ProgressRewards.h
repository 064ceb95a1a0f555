#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Rewards;

// An experience track of rewards: each step needs its share of experience (the last share
// repeats), and the rewards come round in order, skipping any already owned.
class ProgressRewards {
public:
    static constexpr const char* c_RewardProgress = "REWARD_PROGRESS_";
    static constexpr const char* c_RewardProgressSteps = "_STEPS";
    static constexpr const char* c_RewardProgressXp = "_XP";

    std::string m_ProgressName;
    std::vector<float> m_LevelsXpSteps;
    std::vector<std::shared_ptr<Rewards>> m_Reward;
    // Origin, added, required, stored result, and whether the step went up.
    engine::Event<float, float, float, float, bool> OnAddXp;

    std::string RewardProgressId() const { return c_RewardProgress + m_ProgressName; }
    std::string RewardProgressSteps() const { return RewardProgressId() + c_RewardProgressSteps; }
    std::string RewardProgressXp() const { return RewardProgressId() + c_RewardProgressXp; }

    int RewardStep() const;
    void SetRewardStep(int step);
    float RewardXp() const;
    void SetRewardXp(float xp);
    float RewardXpRequired() const;
    float NormalizedXpCurrentAmount() const;
    bool IsRewardsAvailable() const;
    Rewards* GetStepedReward() const;

    void StepUp();
    void AddXp(float xp);
};

} // namespace game
