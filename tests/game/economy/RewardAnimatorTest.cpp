/*
 * Runs the coin animations on a canvas: the reward animator, which flies pooled icons to the coin
 * counter, and the burst, which spreads copies of a coin and gathers them there. The fixture
 * places the counter, hands the animator its templates, layer and origin, and steps once before a
 * test begins. FlyStack credits one coin in each arrival callback, so the balance at a given
 * moment tells how many icons have landed. The moments to look at are worked out from the
 * animator's own FlightStart and FlightDuration, and StepFor advances game time to them.
 */
#include "content/economy/EconomyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/economy/CoinAnimScript.h"
#include "game/economy/OldGenericRewardAnimator.h"
#include "game/economy/TextAnimatedItem.h"
#include "game/offers/OffersFixture.h"

#include <cmath>
#include <vector>

namespace economy_test {
namespace {

using game::OldGenericRewardAnimator;

// A canvas with the coin counter in its top corner and the reward animator over it, built
// from the game's own coin templates.
class RewardAnimation : public offers_test::OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        content::economy::RegisterEconomyTemplates();
        canvas = &engine::CreateCanvas(world, "Canvas");
        counter = &engine::CreateUiObject("CoinIcon", canvas->transform());
        counter->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        // Both anchors sit in the top right corner, so the negative offset moves the counter 100
        // units left and 100 down from it.
        counter->SetAnchoredPosition({-100.0f, -100.0f});
        // The burst and the street stack are given no target by their tests; this is where the
        // fixture makes the counter known.
        flow->coinIcon = counter;
        engine::RectTransform& layer = engine::CreateUiObject("RewardLayer", canvas->transform());
        animator = layer.gameObject().AddComponent<OldGenericRewardAnimator>();
        animator->references.BaseItem = content::economy::REWARD_ICON;
        animator->references.BaseText = content::economy::REWARD_TEXT;
        animator->references.DefaultLayer = &layer;
        animator->references.DefaultOrigin = &engine::CreateUiObject("Origin", layer.transform());
        world.StepFixed();
    }

    // Steps until `seconds` of game time have passed since the call.
    void StepFor(const float seconds) {
        const float end = engine::Time::time() + seconds;
        // Time moves in whole fixed steps, so the wait can run over by up to one step. Tests that
        // look between two landings have to leave room for that.
        while (engine::Time::time() < end) {
            world.StepFixed();
        }
    }

    // A coin stack's call: one coin credited per arriving icon.
    void FlyStack(const int coins, std::function<void()> onDone = {}) {
        animator->SetDefaultOrigin({200.0f, 300.0f});
        // The same number is passed as amount and as step count, which gives one icon per coin.
        // The balance is read inside the callback, at the moment of landing, so the credits add
        // up.
        animator->AnimateCurrency(
            coins, coins, nullptr, counter, {50.0f, 50.0f}, false, true,
            [this] { gcm->SetCoinBalance(gcm->coinBalance() + 1); }, std::move(onDone), 0.0f,
            nullptr, 200.0f);
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* counter = nullptr;
    OldGenericRewardAnimator* animator = nullptr;
};

TEST_F(RewardAnimation, NothingToAnimateRunsTheFinalCallbackAtOnce) {
    for (const auto& [qty, steps] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}}) {
        int finals = 0;
        animator->AnimateCurrency(qty, steps, nullptr, counter, {50.0f, 50.0f}, true, true, {},
                                  [&finals] { ++finals; });
        // No frame has been stepped, so the final callback must have run inside the call itself.
        // Callers can count on it even when there is nothing to show.
        EXPECT_EQ(finals, 1) << qty << " coins in " << steps << " steps";
        EXPECT_EQ(animator->movingItemCount(), 0);
    }
}

TEST_F(RewardAnimation, AStackCreditsOneCoinPerArrivingIconAndAllOfThemInTheEnd) {
    int finals = 0;
    FlyStack(5, [&finals] { ++finals; });
    // Icon i leaves at 0.3 s plus the shrinking gaps before it and lands its flight later.
    const float secondLands = OldGenericRewardAnimator::FlightStart(1, 0.0f) +
                              OldGenericRewardAnimator::FlightDuration(1);
    const float thirdLands = OldGenericRewardAnimator::FlightStart(2, 0.0f) +
                             OldGenericRewardAnimator::FlightDuration(2);
    // Halfway between the landings of icons 1 and 2, counted from 0, so icons 0 and 1 are down.
    // Aiming for the middle keeps the result independent of rounding to whole steps.
    StepFor((secondLands + thirdLands) * 0.5f);
    EXPECT_EQ(gcm->coinBalance(), 2) << "two icons have landed";
    EXPECT_EQ(finals, 0);
    StepFor(1.0f);
    EXPECT_EQ(gcm->coinBalance(), 5);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(animator->movingItemCount(), 0) << "every icon is back in the pool";
    EXPECT_EQ(animator->readyItemCount(), 5);
}

TEST_F(RewardAnimation, LeavingMidFlightCreditsOnlyTheIconsThatArrived) {
    FlyStack(5);
    // A little after the second landing, so that the step which credits it has surely run.
    StepFor(OldGenericRewardAnimator::FlightStart(1, 0.0f) +
            OldGenericRewardAnimator::FlightDuration(1) + 0.02f);
    const int landed = gcm->coinBalance();
    EXPECT_EQ(landed, 2);
    // Destroying the animator drops the flights still under way; the other three coins must never
    // be credited, however long the test waits.
    engine::Destroy(&animator->gameObject());
    StepFor(2.0f);
    EXPECT_EQ(gcm->coinBalance(), landed);
}

TEST_F(RewardAnimation, TheIconsLandOnTheCounter) {
    FlyStack(3);
    // Just short of the third landing, so that two icons are at the target and one is still
    // flying.
    StepFor(OldGenericRewardAnimator::FlightStart(2, 0.0f) +
            OldGenericRewardAnimator::FlightDuration(2) - 0.05f);
    const auto corners = counter->GetWorldCorners();
    // The midpoint of two opposite corners is the centre of the counter.
    const glm::vec3 target = (corners[0] + corners[2]) * 0.5f;
    int near = 0;
    // The icons are looked up by template name among the direct children of the canvas, so this
    // search depends on the animator parenting them there and not to its own layer.
    for (engine::Transform* child : canvas->transform().children()) {
        if (child->gameObject().name == content::economy::REWARD_ICON &&
            glm::distance(child->position(), target) < 2.0f) {
            ++near;
        }
    }
    EXPECT_EQ(near, 2) << "the first two are there, the third still on its way";
}

TEST_F(RewardAnimation, TheAmountTextReadsPlusTheQuantity) {
    animator->AnimateCurrency(12, 3, nullptr, counter, {50.0f, 50.0f}, true, true, {}, {});
    // The argument makes the search include inactive objects; the text is still switched off at
    // this point and would not be found otherwise.
    auto* text = canvas->gameObject().GetComponentInChildren<game::TextAnimatedItem>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text->text(), "+ 12");
    EXPECT_FALSE(text->gameObject().activeSelf()) << "it shows half a second in";
    StepFor(0.6f);
    EXPECT_TRUE(text->gameObject().activeSelf());
}

TEST_F(RewardAnimation, ClearStopsWithoutCreditingAndRefillsThePools) {
    int finals = 0;
    FlyStack(4, [&finals] { ++finals; });
    // The first icon leaves at 0.3 s, so at 0.2 s all four are out of the pool but none has set
    // off.
    StepFor(0.2f);
    animator->Clear();
    StepFor(2.0f);
    EXPECT_EQ(gcm->coinBalance(), 0);
    EXPECT_EQ(finals, 0);
    EXPECT_EQ(animator->readyItemCount(), 4);
}

TEST_F(RewardAnimation, AStreetStackFliesFromItsPlaceOnTheScreenAndCreditsAsItLands) {
    engine::GameObject* eye = world.CreateGameObject("Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({0.0f, 2.0f, -10.0f});
    int landed = 0;
    // The call is static and takes a place in the world, so it has to find the animator itself and
    // needs the camera above to turn that place into a screen position.
    OldGenericRewardAnimator::FlyCoinStack(6, {0.0f, 0.0f, 0.0f}, [&landed] { ++landed; });
    EXPECT_EQ(landed, 0) << "nothing before the icons land";
    EXPECT_EQ(animator->movingItemCount(), 6);
    StepFor(2.0f);
    EXPECT_EQ(landed, 6);
}

TEST_F(RewardAnimation, WithoutAnAnimatorAStreetStackPaysAtOnce) {
    engine::Destroy(&animator->gameObject());
    // Gives the removal a frame to complete before the static call looks for an animator.
    world.StepFixed();
    int landed = 0;
    // With nobody to fly the icons, the callback runs once per coin inside the call, so the player
    // does not lose the money.
    OldGenericRewardAnimator::FlyCoinStack(4, glm::vec3(0.0f), [&landed] { ++landed; });
    EXPECT_EQ(landed, 4);
}

class CoinBurst : public RewardAnimation {
protected:
    game::CoinAnimScript& SpawnBurst() {
        engine::GameObject* burst =
            engine::Instantiate(content::economy::COIN_BURST, {540.0f, 900.0f, 0.0f},
                                glm::quat(1, 0, 0, 0), &canvas->transform());
        return *burst->GetComponent<game::CoinAnimScript>();
    }
};

TEST_F(CoinBurst, NoCoinsSpawnNothingAndLeaveTheListEmpty) {
    game::CoinAnimScript& burst = SpawnBurst();
    burst.PlayAnim(0);
    EXPECT_TRUE(burst.coins.empty());
    // A burst of nothing leaves only its own source coin as a child, with no copies behind.
    EXPECT_EQ(burst.transform().childCount(), 1) << "only the coin it copies";
}

TEST_F(CoinBurst, EveryCoinSpreadsThenGathersIntoTheCounterAndIsGone) {
    game::CoinAnimScript& burst = SpawnBurst();
    burst.PlayAnim(8);
    ASSERT_EQ(burst.coins.size(), 8u) << "in flight as soon as the call returns";
    const auto corners = counter->GetWorldCorners();
    const glm::vec2 target = glm::vec2((corners[0] + corners[2]) * 0.5f);
    // A copy, because the burst empties its own list as coins finish. The entries are references
    // that test false once their coin is gone.
    const std::vector<engine::Ref<engine::Transform>> flying = burst.coins;
    std::vector<glm::vec2> last(flying.size());
    for (int frame = 0; frame < 120 && !burst.coins.empty(); ++frame) {
        // Positions are taken before each step, since a coin may be destroyed during it. What
        // stays in last is the final place where each coin was seen alive.
        for (size_t i = 0; i < flying.size(); ++i) {
            if (flying[i]) {
                last[i] = glm::vec2(flying[i]->position());
            }
        }
        world.StepFixed();
    }
    EXPECT_TRUE(burst.coins.empty()) << "spread at most 0.9 s and gathered in 0.5 s";
    // The last sample is from before the step in which the coin vanished, so it can lie a little
    // short of the centre; hence the wide tolerance.
    for (const glm::vec2 at : last) {
        EXPECT_LT(glm::distance(at, target), 60.0f) << "each coin's last place is at the counter";
    }
}

} // namespace
} // namespace economy_test
