/*
 * Checks the texts that float up from a point in the world and the slap image shown with them.
 * Labels come from a fixed pool of child objects that is reused in turn, so a new text can take
 * over a label still in flight. World points are projected through the fixture's camera and
 * compared with label positions in screen pixels. The tests step exact numbers of frames, because
 * motion and fading advance per frame.
 */
#include "content/feedback/FeedbackObjects.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/feedback/FeedbackFixture.h"
#include "game/hud/PlusPointScript.h"

#include <string>

namespace {

using feedback_test::FeedbackTest;
using game::PlusPointScript;

class RisingTexts : public FeedbackTest {
protected:
    RisingTexts() {
        // Fixed before the camera and canvas exist, because both the projected points and the
        // canvas scale factor depend on the screen size.
        engine::Screen::SetSize(540, 1110);
        engine::GameObject* eye = world.CreateGameObject("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
        canvas = &engine::CreateCanvas(world);
    }

    // A layer of `labels` pooled labels, as the in-game screen holds it.
    PlusPointScript& Layer(int labels) {
        engine::RectTransform& layer = engine::CreateUiObject("Layer", canvas->transform());
        for (int i = 0; i < labels; ++i) {
            engine::RectTransform& label = engine::CreateUiObject("Label", layer.transform());
            label.gameObject().AddComponent<engine::Text>();
            label.gameObject().AddComponent<engine::CanvasGroup>();
            label.gameObject().SetActive(false);
        }
        // Added after the labels, and given a frame, so that the script has counted its children
        // by the time a test reads textCount.
        auto* script = layer.gameObject().AddComponent<PlusPointScript>();
        Frames(1);
        return *script;
    }

    // Child order is the order in which the pool hands labels out, so index 0 is the first text
    // played.
    static engine::GameObject& LabelOf(PlusPointScript& script, int index) {
        return script.transform().GetChild(index)->gameObject();
    }
    static glm::vec2 ScreenOf(const engine::GameObject& label) {
        return glm::vec2(label.transform().position());
    }
    // The parameter hides the fixture's world member here.
    glm::vec2 Projected(glm::vec3 world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(RisingTexts, SixthTextTakesOverTheFirstLabelForItsWholeLife) {
    PlusPointScript& script = Layer(5);
    ASSERT_EQ(script.textCount, 5);
    for (int i = 1; i <= 5; ++i) {
        script.PlayRiseString({0.0f, 1.0f, 10.0f}, "+" + std::to_string(i), 600.0f);
        // Four frames between texts put the sixth at frame 20, while the first is still rising.
        Frames(4);
    }
    script.PlayRiseString({2.0f, 1.0f, 10.0f}, "+6", 600.0f);
    engine::GameObject& first = LabelOf(script, 0);
    EXPECT_EQ(first.GetComponent<engine::Text>()->text(), "+6");
    // Texts one to five used labels 0 to 4, the sixth wrapped round to 0, and so the next is 1.
    EXPECT_EQ(script.counter, 1);
    // The first text would have ended now; its label carries the sixth on.
    Seconds(0.4f);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(first.GetComponent<engine::Text>()->text(), "+6");
    // 42 frames after the sixth text its own life is over, and the label is hidden and back at its
    // resting place.
    Seconds(0.3f);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(ScreenOf(first), script.tempStart);
}

TEST_F(RisingTexts, TextRisesFromItsWorldPointAndFadesOverItsLastPart) {
    PlusPointScript& script = Layer(3);
    const glm::vec3 where{1.0f, 1.0f, 12.0f};
    const glm::vec2 start = Projected(where);
    // The rise is given in canvas units; the scale factor turns it into the pixels measured below.
    const float rise = 600.0f * canvas->scaleFactor();
    script.PlayRiseString(where, "+12", 600.0f);
    engine::GameObject& label = LabelOf(script, 0);
    auto* group = label.GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(label.GetComponent<engine::Text>()->text(), "+12");

    Frames(10);
    const glm::vec2 early = ScreenOf(label);
    EXPECT_NEAR(early.x, start.x, 1e-3f);
    // Fifteen per cent of the remaining way per frame.
    EXPECT_NEAR(early.y - start.y, rise * (1.0f - std::pow(0.85f, 11.0f)), 1.0f);
    EXPECT_EQ(group->alpha, 1.0f);

    Frames(20);
    EXPECT_LT(group->alpha, 0.75f);
    EXPECT_GT(group->alpha, 0.0f);
    // After 31 steps less than one per cent of the way is left, well inside the two per cent
    // allowed.
    EXPECT_NEAR(ScreenOf(label).y, start.y + rise, rise * 0.02f);
    Frames(10);
    EXPECT_FALSE(label.activeSelf());
    EXPECT_EQ(ScreenOf(label), script.tempStart);
}

TEST_F(RisingTexts, SecondUppercutWhileTheSlapImageShowsShowsNothingNew) {
    PlusPointScript& script = content::feedback::BuildPlusPointLayer(*canvas);
    Frames(1);
    engine::Image& image = *script.slapImg;
    // Taken before the image moves, to compare with at the end.
    const glm::vec3 rest = image.transform().position();
    script.StartRoutine(script.PlaySlap({-1.0f, 1.0f, 8.0f}));
    script.StartRoutine(script.PlaySlap({1.0f, 1.0f, 8.0f}));
    EXPECT_TRUE(script.slapping);
    // No frame has passed, so each routine ran up to its first wait at once. The image stands at
    // the first point, so the second call changed nothing.
    EXPECT_EQ(glm::vec2(image.transform().position()), Projected({-1.0f, 1.0f, 8.0f}));
    Seconds(0.15f);
    EXPECT_GT(image.color.w, 0.9f);
    Seconds(0.4f);
    // 33 frames in, the flag is clear again, so a later slap can show.
    EXPECT_FALSE(script.slapping);
    EXPECT_EQ(image.transform().position(), rest);
    EXPECT_LT(image.color.w, 0.1f);
}

} // namespace
