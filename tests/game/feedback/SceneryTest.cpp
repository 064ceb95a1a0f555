/*
 * Runs small scene components in the fixture's world and checks what they do to an object's scale,
 * colour, rotation, size or active state. Most tests create an object, add the component, set its
 * public fields and then step frames, so the settings are in place before the first update reads
 * them. Components that act when they are enabled or added are checked without stepping a frame.
 * The parameterised suites carry their inputs and expected result in one row struct.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MF.h"
#include "game/feedback/ActiveRandomElementOnEnable.h"
#include "game/feedback/AutoSizerRectTrans.h"
#include "game/feedback/DisableOnAndroid.h"
#include "game/feedback/FeedbackFixture.h"
#include "game/feedback/FoamScript.h"
#include "game/feedback/MaterialEmissionColorAnim.h"
#include "game/feedback/Rotate.h"
#include "game/feedback/SinusScaler.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/gameops/Rotate.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace {

using feedback_test::FeedbackTest;

class Scenery : public FeedbackTest {
protected:
    engine::GameObject& Object(const char* name = "Object") {
        return *world.CreateGameObject(name);
    }
    // The product inverse(a) * b is the rotation that leads from a to b, so its angle is one
    // number for how far apart two orientations are, whatever the axis. Tests compare it with 0
    // instead of comparing quaternion components.
    static float AngleBetween(glm::quat a, glm::quat b) {
        return glm::degrees(glm::angle(glm::inverse(a) * b));
    }
};

TEST_F(Scenery, SinusScalerPulsesAroundItsStartScaleAndStopsForGood) {
    engine::GameObject& pulsing = Object();
    pulsing.transform().SetLocalScale(glm::vec3(2.0f));
    auto* scaler = pulsing.AddComponent<game::SinusScaler>();
    // The swing is relative to the starting size: 2.0 * 0.25 gives the 0.5 that multiplies the
    // sine in the expected value below.
    scaler->multMargin = 0.25f;
    scaler->angleSpeed = 30.0f;
    Frames(4);
    // Three steps of 30 degrees have been taken when the fourth frame's scale is set.
    EXPECT_NEAR(pulsing.transform().localScale().x, 2.0f + game::MF::Sin(90.0f) * 0.5f, 1e-3f);
    EXPECT_EQ(pulsing.transform().localScale().y, pulsing.transform().localScale().x);

    // Switching the object off and on ends the pulse. The scale is read after the object is active
    // again, so the test fixes only that it no longer moves, not the value at which it rests.
    pulsing.SetActive(false);
    pulsing.SetActive(true);
    const float held = pulsing.transform().localScale().x;
    Frames(5);
    EXPECT_EQ(pulsing.transform().localScale().x, held);
}

struct ColorSwing {
    float speed;
    float seconds;
    // Expected position between the starting colour (0) and the target colour (1) once the time
    // has passed.
    float progress;
};

void PrintTo(const ColorSwing& row, std::ostream* out) {
    *out << "speed " << row.speed << " for " << row.seconds << " s";
}

class EmissionSwing : public Scenery, public ::testing::WithParamInterface<ColorSwing> {};

TEST_P(EmissionSwing, ReflectsAtBothEnds) {
    engine::GameObject& lamp = Object("Lamp");
    lamp.AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    const auto shared = std::make_shared<engine::Material>("Lamp", glm::vec4(1.0f));
    auto* renderer = lamp.AddComponent<engine::MeshRenderer>(shared);
    // The start and target differ in red, green and alpha. Red runs from 0.2 to 1.0, hence 0.2 +
    // 0.8 * p, and green from 0 to 0.6. The target's alpha of 0 must have no effect: alpha is
    // expected to stay exactly 1.
    renderer->material().emissionColor = {0.2f, 0.0f, 0.0f, 1.0f};
    auto* swing = lamp.AddComponent<game::MaterialEmissionColorAnim>();
    swing->TargetColor = {1.0f, 0.6f, 0.0f, 0.0f};
    swing->Speed = GetParam().speed;
    Seconds(GetParam().seconds);
    const float p = GetParam().progress;
    EXPECT_NEAR(swing->progress(), p, 0.02f);
    const glm::vec4 color = renderer->material().emissionColor;
    EXPECT_NEAR(color.x, 0.2f + 0.8f * p, 0.02f);
    EXPECT_NEAR(color.y, 0.6f * p, 0.02f);
    EXPECT_EQ(color.w, 1.0f);
    // Other users of the shared material keep its colour.
    EXPECT_EQ(shared->emissionColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

// Speed times seconds is the distance travelled, folded back at 1 and at 0. For example 1.25 turns
// at 1 and comes back to 0.75, 2.5 passes both ends and reaches 0.5, 3 ends at 1 and 4 ends at 0.
INSTANTIATE_TEST_SUITE_P(Scenery, EmissionSwing,
                         ::testing::Values(ColorSwing{1.0f, 0.25f, 0.25f},
                                           ColorSwing{1.0f, 1.25f, 0.75f},
                                           ColorSwing{1.0f, 2.5f, 0.5f},
                                           ColorSwing{3.0f, 1.0f, 1.0f},
                                           ColorSwing{4.0f, 1.0f, 0.0f}));

TEST_F(Scenery, RotateStartsFromNoRotationAndTurnsAboutItsOwnAxes) {
    engine::GameObject& spinner = Object();
    // This tilt must vanish. Half a second at 60 degrees per second gives 30 degrees about y, and
    // the expected rotation holds that turn alone; a kept tilt of 45 degrees would far exceed the
    // half-degree tolerance.
    spinner.transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    auto* rotate = spinner.AddComponent<game::Rotate>();
    rotate->RotationAxis = {0.0f, 1.0f, 0.0f};
    rotate->RotateSpeed = 60.0f;
    Seconds(0.5f);
    EXPECT_NEAR(
        AngleBetween(spinner.transform().rotation(), engine::EulerToQuat({0.0f, 30.0f, 0.0f})),
        0.0f, 0.5f);
}

TEST_F(Scenery, GameOpsRotateKeepsItsStartingRotation) {
    engine::GameObject& spinner = Object();
    spinner.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto* rotate = spinner.AddComponent<game::Palvex::GameOps::Rotate>();
    rotate->eulerAngles = {0.0f, 0.0f, 40.0f};
    rotate->speed = 2.0f;
    Seconds(0.5f);
    // The turn is 40 degrees * speed 2 * 0.5 s = 40 degrees about z. The starting rotation stands
    // on the left of the product, so the turn is made about the object's own axes; the reverse
    // order would turn it about the world's axes.
    const glm::quat expected =
        engine::EulerToQuat({0.0f, 90.0f, 0.0f}) * engine::EulerToQuat({0.0f, 0.0f, 40.0f});
    EXPECT_NEAR(AngleBetween(spinner.transform().rotation(), expected), 0.0f, 0.5f);
}

class RandomElements : public Scenery {
protected:
    // Prepares a switched-off host with three hidden elements, so a test decides when the first
    // enable happens. The elements are created without a parent, so switching the host off does
    // not hide them by itself; the chooser has to do it.
    game::ActiveRandomElementOnEnable& Build(float chance, bool withSounds) {
        host = &Object("Host");
        // The host goes inactive before the component is added, otherwise the chooser could be
        // enabled while its chance and element list are still unset.
        host->SetActive(false);
        auto* chooser = host->AddComponent<game::ActiveRandomElementOnEnable>();
        chooser->m_ChanceToSelectOne = chance;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& element = Object("Element");
            element.SetActive(false);
            game::SoundInfo sound;
            if (withSounds) {
                sound._Clip = engine::Synth::ToClip("crack", engine::Synth::Noise(0.3f, 3));
            }
            chooser->m_Elements.push_back({&element, sound});
            // The fixture keeps the same pointers as the chooser, so Shown() can count without
            // going through the component.
            elements.push_back(&element);
        }
        return *chooser;
    }
    int Shown() const {
        int shown = 0;
        for (const engine::GameObject* element : elements) {
            shown += element->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    engine::GameObject* host = nullptr;
    std::vector<engine::GameObject*> elements;
};

TEST_F(RandomElements, EnableShowsExactlyOneWhenTheChanceIsCertain) {
    Build(1.0f, false);
    // Several rounds on one host show that each enable starts afresh: a choice left over from an
    // earlier round would raise the count above 1.
    for (int round = 0; round < 5; ++round) {
        host->SetActive(true);
        EXPECT_EQ(Shown(), 1);
        host->SetActive(false);
        EXPECT_EQ(Shown(), 0);
    }
}

TEST_F(RandomElements, EnableShowsNoneWithoutAChance) {
    Build(0.0f, false);
    host->SetActive(true);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(RandomElements, DisablePlaysEveryElementsSound) {
    Build(1.0f, true);
    host->SetActive(true);
    host->SetActive(false);
    // Only one element was shown, yet three sources must play: the sound belongs to each element
    // in the list, chosen or not. The 0.3 s clips are still running because no frame is stepped
    // after the disable.
    int playing = 0;
    for (const auto& source : game::SoundManager::m_AudioSource) {
        playing += source && source->isPlaying() ? 1 : 0;
    }
    EXPECT_EQ(playing, 3);
}

struct SizerCase {
    bool horizontal;
    bool vertical;
    glm::vec2 size;
};

class AutoSizer : public Scenery, public ::testing::WithParamInterface<SizerCase> {};

TEST_P(AutoSizer, SizesTheChosenAxesByTheChildCount) {
    engine::GameObject& row = Object("Row");
    auto* rect = row.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({50.0f, 40.0f});
    // The expected sizes are child count times content size: 4 * 120 = 480 across and 4 * 90 = 360
    // down. An axis that is not chosen keeps its 50 or 40 from the size set above.
    for (int i = 0; i < 4; ++i) {
        world.CreateGameObject("Cell", &row.transform());
    }
    auto* sizer = row.AddComponent<game::AutoSizerRectTrans>();
    sizer->m_UseHorizontal = GetParam().horizontal;
    sizer->m_UseVertical = GetParam().vertical;
    sizer->m_ContentSizeX = 120.0f;
    sizer->m_ContentSizeY = 90.0f;
    Frames(1);
    EXPECT_EQ(rect->rect().size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Scenery, AutoSizer,
                         ::testing::Values(SizerCase{false, false, {50.0f, 40.0f}},
                                           SizerCase{true, false, {480.0f, 40.0f}},
                                           SizerCase{false, true, {50.0f, 360.0f}},
                                           SizerCase{true, true, {480.0f, 360.0f}}));

TEST_F(Scenery, DisableOnAndroidHidesOnlyOnThePhone) {
    engine::GameObject& desktopHelper = Object();
    desktopHelper.AddComponent<game::DisableOnAndroid>();
    EXPECT_TRUE(desktopHelper.activeSelf());
    // The platform changes only after the first helper was checked. Neither check steps a frame,
    // so hiding has to happen as the component is added.
    OnThePhone();
    engine::GameObject& phoneHelper = Object();
    phoneHelper.AddComponent<game::DisableOnAndroid>();
    EXPECT_FALSE(phoneHelper.activeSelf());
}

TEST_F(Scenery, FoamRemovesItselfOnItsFirstFrame) {
    // The Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // check before the frame proves that adding the component does not remove the object yet.
    const engine::Ref<engine::GameObject> foam = &Object("Foam");
    foam->AddComponent<game::FoamScript>();
    EXPECT_TRUE(foam);
    Frames(1);
    EXPECT_FALSE(foam);
}

} // namespace
