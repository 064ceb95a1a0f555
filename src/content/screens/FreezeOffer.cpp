/*
 * Builds the freeze offer in two parts, a button at the right edge and a full-screen notice, and
 * connects both to one FreezeRV component. The parts start hidden and are handed over as objects
 * for the component to show. Button presses flow back into the same component, which also receives
 * its effects and sounds here.
 */
#include "content/screens/FreezeOffer.h"

#include "content/feedback/FeedbackObjects.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/FreezeRV.h"
#include "game/feedback/FX.h"
#include "game/hud/TextReminderScript.h"

namespace content::screens {

namespace {

constexpr glm::vec4 ICE{0.62f, 0.92f, 1.0f, 1.0f};
constexpr glm::vec4 ICE_TINT{0.55f, 0.85f, 1.0f, 0.28f};
constexpr glm::vec2 RIGHT_MIDDLE{1.0f, 0.5f};
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.45f;

// Loops without end: -1 means no limit, and the yoyo runs each second pass backwards. From a scale
// of 1 the target grows to 1.1 in 0.45 s and shrinks back, a cycle of 0.9 s.
void Pulse(engine::Transform& target) {
    engine::Tween::Scale(target, PULSE_SCALE, PULSE_SECONDS)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

engine::GameObject& AddFreezeButton(const ScreenBuild& build, engine::Transform& offer,
                                    game::FreezeRV& freeze) {
    // The container is what gets shown and hidden, while only the button inside it pulses, so the
    // label below keeps its size.
    engine::RectTransform& container =
        AddPanel(offer, "FreezeButton", {RIGHT_MIDDLE, {-150.0f, 160.0f}, {240.0f, 300.0f}});
    engine::Button& button =
        AddIconButton(container.transform(), "Button", "🧊",
                      {TOP, {0.0f, -110.0f}, {210.0f, 210.0f}}, BLUE, BLUE_LIP);
    AddEmoji(button.transform(), "Video", "🎬", {TOP_RIGHT, {-10.0f, -10.0f}, {80.0f, 80.0f}});
    button.onClick.Subscribe([&freeze] { freeze.OnButtonClicked(); });
    build.Translate("ingameScreen", AddLabel(container.transform(), "Label", "FREEZE",
                                             {BOTTOM, {0.0f, 40.0f}, {240.0f, 80.0f}}, 60.0f, ICE));
    Pulse(button.transform());
    // Hidden only after everything is built and wired.
    container.gameObject().SetActive(false);
    return container.gameObject();
}

// Shown over the run while it is paused; nothing on it takes a press, so the press that
// resumes the run is not mistaken for a press on a button.
engine::GameObject& AddFreezeScreen(const ScreenBuild& build, engine::Transform& offer) {
    engine::RectTransform& screen = AddFullPanel(offer, "FreezeScreen");
    // The empty placement does not matter, since stretching makes the tint fill its parent.
    AddShape(screen.transform(), "Tint", {}, ICE_TINT).rectTransform()->Stretch();
    AddEmoji(screen.transform(), "Snow", "❄️", {TOP, {0.0f, -560.0f}, {200.0f, 200.0f}});
    build.Translate("ingameScreen",
                    AddLabel(screen.transform(), "Title", "FROZEN!",
                             {TOP, {0.0f, -760.0f}, {1000.0f, 170.0f}}, 150.0f, ICE));
    engine::Text& hint = AddLabel(screen.transform(), "Hint", "TAP TO CONTINUE",
                                  {BOTTOM, {0.0f, 300.0f}, {900.0f, 110.0f}}, 80.0f, WHITE);
    build.Translate("ingameScreen", hint);
    hint.gameObject().AddComponent<game::TextReminderScript>();
    Pulse(hint.transform());
    screen.gameObject().SetActive(false);
    return screen.gameObject();
}

// Takes the clips from the FX object. Its static instance may not be set yet while a scene is
// being built, so the current world is searched as well, inactive objects included.
void UseFeedbackSounds(game::FreezeRV& freeze) {
    const game::FX* fx = game::FX::Instance;
    if (fx == nullptr && engine::World::HasCurrent()) {
        fx = engine::World::Current().FindObjectOfType<game::FX>(true);
    }
    // Without an FX object the sound fields keep their defaults and the rest of the offer still
    // gets built.
    if (fx == nullptr) {
        return;
    }
    freeze.FreezeSound._Clip = fx->freeze;
    freeze.FreezeButtonSound._Clip = fx->pickUpClip;
    freeze.FreezeButtonSound._Volume = 0.6f;
}

} // namespace

void BuildFreezeOffer(const ScreenBuild& build) {
    // Always active, so the pause and resume outlive the in-game screen's changes.
    engine::RectTransform& offer = AddFullPanel(build.root, "FreezeOffer");
    // Added before the button, whose press handler captures a reference to it; both sit under the
    // same offer object.
    auto& freeze = *offer.gameObject().AddComponent<game::FreezeRV>();
    freeze.Container = &AddFreezeButton(build, offer.transform(), freeze);
    freeze.FreezeScreen = &AddFreezeScreen(build, offer.transform());
    // Registers the effect templates before their names are handed to the component.
    feedback::RegisterEffectTemplates();
    freeze.FreezeFX = feedback::FREEZE_ICE;
    freeze.PlayerFreezeFX = feedback::PLAYER_FROST;
    UseFeedbackSounds(freeze);
}

} // namespace content::screens
