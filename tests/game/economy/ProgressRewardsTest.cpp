/*
 * Checks a reward track that gathers xp, turns each full bar into a step and offers a skin for the
 * step reached. The skins ask the static RewardShop::current whether they are still to be had, so
 * the in-memory shop here decides what can be collected. The fixture registers three skins in that
 * shop and gives the track one reward for each, in the same order. Xp and step are also written to
 * PlayerPrefs, under keys that contain the progress name.
 */
#include "game/economy/ProgressRewards.h"

#include "game/economy/RSkins.h"
#include "game/economy/RewardShop.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace economy_test {
namespace {

using game::ProgressRewards;

// A shop of skins owned once each.
class SkinShop : public game::RewardShop {
public:
    std::optional<game::RewardShopItem> GetItemByName(const std::string& name) const override {
        for (const auto& [skin, owned] : owned_) {
            // Matches any skin whose name contains the text, and the map is walked in alphabetical
            // order, so the first such name wins. A new skin whose name contains another's could
            // be returned in its place.
            if (skin.find(name) != std::string::npos) {
                return game::RewardShopItem{skin, {}, owned, 1};
            }
        }
        return std::nullopt;
    }
    void SimpleUnlockItem(const std::string& itemName, bool, const int quantity) override {
        // The quantity may be negative: one test passes -1 to take a skin away again.
        owned_[itemName] += quantity;
    }
    void Own(const std::string& skin) { owned_[skin] = 1; }
    // emplace leaves an existing entry alone, so adding a skin twice does not reset its count.
    void Add(const std::string& skin) { owned_.emplace(skin, 0); }
    int Owned(const std::string& skin) const { return owned_.at(skin); }

private:
    std::map<std::string, int> owned_;
};

class SkinTrack : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* skin : {"Ninja", "Robot", "Alien"}) {
            shop.Add(skin);
            auto reward = std::make_shared<game::RSkins>();
            reward->m_SkinItemName = skin;
            track.m_Reward.push_back(reward);
        }
        track.m_ProgressName = "Skins";
        track.m_LevelsXpSteps = {3.0f, 5.0f};
        game::RewardShop::current = &shop;
    }
    // The static pointer refers to a member of this fixture and must not outlive it.
    void TearDown() override { game::RewardShop::current = nullptr; }

    std::string Offered() const { return track.GetStepedReward()->RewardName(); }

    // Declared first, so it is constructed before the shop and the track and destroyed after them.
    testing_support::PrefsFolder folder;
    SkinShop shop;
    ProgressRewards track;
};

TEST_F(SkinTrack, ThreeLevelsFillTheFirstBarThenFiveEachFromTheLastEntryOn) {
    struct Gain {
        int step;
        float xp;
        bool stepUp;
    };
    std::vector<Gain> gains;
    // The event brings the xp left after the gain and whether a step was completed, but not the
    // step number; the loop fills that in once AddXp has returned.
    track.OnAddXp.Subscribe([&gains](float, float, float, const float result, const bool up) {
        gains.push_back({0, result, up});
    });
    // Thirteen gains of 1 fill bars of 3, 5 and 5, so the steps fall on the 3rd, 8th and 13th
    // gain, at indices 2, 7 and 12.
    for (int level = 0; level < 3 + 5 + 5; ++level) {
        track.AddXp(1.0f);
        gains.back().step = track.RewardStep();
    }
    EXPECT_FLOAT_EQ(gains[1].xp, 2.0f);
    EXPECT_FALSE(gains[1].stepUp);
    EXPECT_TRUE(gains[2].stepUp) << "3 of 3";
    EXPECT_EQ(gains[2].step, 1);
    EXPECT_FLOAT_EQ(gains[2].xp, 0.0f);
    EXPECT_FALSE(gains[6].stepUp) << "4 of 5";
    EXPECT_TRUE(gains[7].stepUp) << "5 of 5";
    EXPECT_TRUE(gains[12].stepUp) << "the last requirement repeats";
    EXPECT_EQ(track.RewardStep(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("REWARD_PROGRESS_Skins_STEPS"), 3);
}

TEST_F(SkinTrack, AnOvershootingGainKeepsTheExcess) {
    track.m_LevelsXpSteps = {2.0f};
    track.SetRewardXp(2.0f);
    // 2 + 1 = 3 against a bar of 2: one step is taken and 1 xp stays for the next bar.
    track.AddXp(1.0f);
    EXPECT_FLOAT_EQ(track.RewardXp(), 1.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("REWARD_PROGRESS_Skins_XP"), 1.0f);
    EXPECT_EQ(track.RewardStep(), 1);
}

TEST_F(SkinTrack, ANextRewardAlreadyOwnedIsSkipped) {
    shop.Own("Robot");
    EXPECT_EQ(Offered(), "Ninja");
    // The step itself moves past the owned skin, from 0 over 1 to 2, so the step count can grow by
    // more than one.
    track.StepUp();
    EXPECT_EQ(Offered(), "Alien") << "the robot was bought in the shop";
    EXPECT_EQ(track.RewardStep(), 2);
}

TEST_F(SkinTrack, TheRewardsComeRoundAgainPastTheEndOfTheList) {
    shop.Own("Ninja");
    shop.Own("Robot");
    track.SetRewardStep(2);
    EXPECT_EQ(Offered(), "Alien");
    shop.Own("Alien");
    shop.SimpleUnlockItem("Ninja", false, -1);
    track.StepUp();
    // The step keeps counting past the list and the reward is picked by wrapping round: step 3 of
    // three rewards is index 0 again.
    EXPECT_EQ(track.RewardStep(), 3);
    EXPECT_EQ(Offered(), "Ninja");
}

TEST_F(SkinTrack, TakingARewardUnlocksItsSkinThroughTheShop) {
    track.GetStepedReward()->GetReward();
    EXPECT_EQ(shop.Owned("Ninja"), 1);
    EXPECT_FALSE(track.GetStepedReward()->CanBeCollected());
}

TEST_F(SkinTrack, WithEverySkinOwnedNothingIsAvailableAndAStepUpStillEnds) {
    for (const char* skin : {"Ninja", "Robot", "Alien"}) {
        shop.Own(skin);
    }
    EXPECT_FALSE(track.IsRewardsAvailable());
    // With no free skin to stop at, the search for the next one has to give up; the step then
    // moves on by just one.
    track.StepUp();
    EXPECT_EQ(track.RewardStep(), 1);
}

TEST_F(SkinTrack, WithoutAShopNoSkinCanBeCollected) {
    game::RewardShop::current = nullptr;
    EXPECT_FALSE(track.IsRewardsAvailable());
}

} // namespace
} // namespace economy_test
