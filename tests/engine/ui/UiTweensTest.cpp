/*
 * Runs the same two checks over each kind of UI tween: that it moves its value from the current
 * one to the end, and that it stops when its object is destroyed. A case supplies three functions,
 * called in order: prepare sets the starting value, start creates the tween, and read returns the
 * moved value as one float. A last test covers finding and killing a tween through its component.
 */
#include "engine/ui/UiTweens.h"

#include "UiFixture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>

namespace {

using uitest::UiTest;

// One UI tween, read back through the value it moves. Each goes from 0 to 1 (or the vector
// of ones) over one second, linearly, so half way is 0.5.
struct TweenCase {
    const char* name;
    // Must set the starting value before the tween is created, since the tween takes no start
    // value of its own.
    std::function<void(UiTest&, engine::GameObject&)> prepare;
    std::function<engine::TweenPtr(engine::GameObject&)> start;
    // Returns the moving value, or -1 when something the tween must leave alone has changed, which
    // fails both checks.
    std::function<float(engine::GameObject&)> read;
};

class UiTweens : public UiTest, public ::testing::WithParamInterface<TweenCase> {
protected:
    // Builds one object that carries the components the cases ask for, so any case can run on it.
    engine::GameObject& Target() {
        engine::Image& image = AddImage(root(), {0, 0}, {0, 0});
        image.gameObject().AddComponent<engine::CanvasGroup>();
        image.gameObject().AddComponent<engine::Text>();
        return image.gameObject();
    }
};

// Dereferences the lookup directly, so the component must already be on the object.
template <class T> T& Get(engine::GameObject& object) {
    return *object.GetComponent<T>();
}

TEST_P(UiTweens, MovesFromTheCurrentValueToTheEnd) {
    const TweenCase& tween = GetParam();
    engine::GameObject& target = Target();
    tween.prepare(*this, target);
    // Linear easing is set before the first step, because half the time gives half the value only
    // on a straight line.
    tween.start(target)->SetEase(engine::Ease::Linear);
    // Counts on about sixty steps to a second. The tolerance leaves room for one step beyond the
    // middle: 31 / 60 is 0.517.
    world.StepFixed(31);
    EXPECT_NEAR(tween.read(target), 0.5f, 0.02f);
    // Brings the total to 71 steps, past the end of the one-second tween, so the value must have
    // stopped at exactly 1.
    world.StepFixed(40);
    EXPECT_FLOAT_EQ(tween.read(target), 1.0f);
}

TEST_P(UiTweens, StopsWithoutHarmWhenTheObjectIsDestroyed) {
    const TweenCase& tween = GetParam();
    engine::GameObject& target = Target();
    tween.prepare(*this, target);
    // Keeps a handle of its own, so the tween can still be questioned after its target is gone.
    const engine::TweenPtr running = tween.start(target);
    world.StepFixed(10);
    world.Destroy(&target);
    // More than enough steps to finish the tween had it gone on running. The target reference must
    // not be used from here on.
    world.StepFixed(60);
    EXPECT_FALSE(running->isActive());
    // Stopping early is not the same as completing: the tween has to report neither active nor
    // complete.
    EXPECT_FALSE(running->isComplete());
}

INSTANTIATE_TEST_SUITE_P(
    Values, UiTweens,
    ::testing::Values(
        TweenCase{"CanvasGroupFade",
                  [](UiTest&, engine::GameObject& o) { Get<engine::CanvasGroup>(o).alpha = 0; },
                  [](engine::GameObject& o) {
                      return engine::Tween::Fade(Get<engine::CanvasGroup>(o), 1.0f, 1.0f);
                  },
                  [](engine::GameObject& o) { return Get<engine::CanvasGroup>(o).alpha; }},
        TweenCase{"ImageFade",
                  [](UiTest&, engine::GameObject& o) { Get<engine::Image>(o).color.w = 0; },
                  [](engine::GameObject& o) {
                      return engine::Tween::Fade(Get<engine::Image>(o), 1.0f, 1.0f);
                  },
                  [](engine::GameObject& o) { return Get<engine::Image>(o).color.w; }},
        TweenCase{"TextFadeKeepsTheColour",
                  [](UiTest&, engine::GameObject& o) {
                      Get<engine::Text>(o).color = {0.2f, 0.4f, 0.6f, 0.0f};
                  },
                  [](engine::GameObject& o) {
                      return engine::Tween::Fade(Get<engine::Text>(o), 1.0f, 1.0f);
                  },
                  [](engine::GameObject& o) {
                      const glm::vec4 c = Get<engine::Text>(o).color;
                      // Red and green are compared exactly because a fade must not write them at
                      // all, not even with a rounded value.
                      return c.x == 0.2f && c.y == 0.4f ? c.w : -1.0f;
                  }},
        TweenCase{"TextColor",
                  [](UiTest&, engine::GameObject& o) { Get<engine::Text>(o).color = {}; },
                  [](engine::GameObject& o) {
                      // All four channels run from 0 to 1 together, so reading one of them is
                      // enough.
                      return engine::Tween::TextColor(Get<engine::Text>(o), glm::vec4(1), 1.0f);
                  },
                  [](engine::GameObject& o) { return Get<engine::Text>(o).color.y; }},
        TweenCase{"FillAmount",
                  [](UiTest&, engine::GameObject& o) { Get<engine::Image>(o).SetFillAmount(0); },
                  [](engine::GameObject& o) {
                      return engine::Tween::FillAmount(Get<engine::Image>(o), 1.0f, 1.0f);
                  },
                  [](engine::GameObject& o) { return Get<engine::Image>(o).fillAmount(); }},
        TweenCase{"AnchorPos",
                  [](UiTest&, engine::GameObject& o) {
                      Get<engine::RectTransform>(o).SetAnchoredPosition({0, 0});
                  },
                  [](engine::GameObject& o) {
                      // The ends differ per axis, so a tween that mixed up x and y would finish at
                      // 2 instead of 1.
                      return engine::Tween::AnchorPos(Get<engine::RectTransform>(o), {2, 1}, 1.0f);
                  },
                  [](engine::GameObject& o) {
                      return Get<engine::RectTransform>(o).anchoredPosition().y;
                  }},
        TweenCase{"AnchorPosY",
                  [](UiTest&, engine::GameObject& o) {
                      // Starts x at 7, a value the y-only tween has to leave as it is.
                      Get<engine::RectTransform>(o).SetAnchoredPosition({7, 0});
                  },
                  [](engine::GameObject& o) {
                      return engine::Tween::AnchorPosY(Get<engine::RectTransform>(o), 1, 1.0f);
                  },
                  [](engine::GameObject& o) {
                      const glm::vec2 p = Get<engine::RectTransform>(o).anchoredPosition();
                      return p.x == 7.0f ? p.y : -1.0f;
                  }},
        TweenCase{
            "SizeDelta",
            [](UiTest&, engine::GameObject& o) {
                Get<engine::RectTransform>(o).SetSizeDelta({0, 0});
            },
            [](engine::GameObject& o) {
                // Reads x, which ends at 1; swapped axes would give 3.
                return engine::Tween::SizeDelta(Get<engine::RectTransform>(o), {1, 3}, 1.0f);
            },
            [](engine::GameObject& o) { return Get<engine::RectTransform>(o).sizeDelta().x; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, TweensFindTheirComponentAsTarget) {
    engine::Image& image = AddImage(root(), {0, 0}, {10, 10});
    engine::Tween::FillAmount(image, 0.0f, 1.0f);
    EXPECT_TRUE(engine::Tween::IsTweening(image));
    // Kill returns how many tweens it stopped, and the one started above is the only one on this
    // image.
    EXPECT_EQ(engine::Tween::Kill(image), 1);
    world.StepFixed(5);
    // No step ran between start and kill, so the fill must still be at its initial 1 after five
    // more frames.
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

} // namespace
