/*
 * Shows two effects on screen at points given in the world: rising texts, which take the child
 * labels in turn, and a single slap image. PlayRiseString frees the label whose turn it is and
 * starts PlayPlusString on it, which moves the counter on for the next text. Start must have
 * counted the labels and sized the routine list before a text can show. Both routines end by
 * putting what they moved back in place.
 */
#include "game/hud/PlusPointScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"

#include <algorithm>
#include <optional>
#include <spdlog/spdlog.h>

namespace game {

namespace {

// Of the remaining way, per frame at 60 frames per second.
constexpr float RISE_EASE = 0.15f;
constexpr float FADE_FROM = 0.4f;
// The fade covers the last 0.6 of the rise, and 0.6 times 1.66 is just under 1, so the text is all
// but invisible at the end.
constexpr float FADE_RATE = 1.66f;

std::optional<glm::vec2> ScreenPointOf(glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        spdlog::warn("no main camera to place a floating text or slap image");
        return std::nullopt;
    }
    return glm::vec2(camera->WorldToScreenPoint(world));
}

// Only x and y change; the depth of the element is kept.
void PlaceOnScreen(engine::Transform& transform, glm::vec2 screen) {
    transform.SetPosition(glm::vec3(screen, transform.position().z));
}

} // namespace

void PlusPointScript::Awake() {
    Instance = this;
}

void PlusPointScript::OnDestroy() {
    // An instance that has already been replaced must not clear its successor.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void PlusPointScript::Start() {
    textCount = transform().childCount();
    if (textCount > 0) {
        tempStart = glm::vec2(transform().GetChild(0)->position());
    }
    labelRoutines_.assign(static_cast<size_t>(textCount), {});
}

void PlusPointScript::PlayRiseString(glm::vec3 pos, const std::string& st, float height) {
    if (textCount == 0 || counter >= static_cast<int>(labelRoutines_.size())) {
        spdlog::warn("floating text '{}' has no label to show on", st);
        return;
    }
    // Copied because the routine advances the counter, while its handle must be stored under the
    // label it took.
    const int label = counter;
    // The oldest text gives its label up at once rather than hide the new one when it ends.
    StopRoutine(labelRoutines_[label]);
    labelRoutines_[label] = StartRoutine(PlayPlusString(pos, st, height));
}

// The text is taken by value, since the routine lives on after its caller has returned.
engine::Routine PlusPointScript::PlayPlusString(glm::vec3 worldPos, std::string st, float height) {
    if (counter < 0 || counter >= transform().childCount()) {
        counter = 0;
    }
    engine::GameObject& label = transform().GetChild(counter)->gameObject();
    label.SetActive(true);
    const std::optional<glm::vec2> start = ScreenPointOf(worldPos);
    auto* text = label.GetComponent<engine::Text>();
    auto* group = label.GetComponent<engine::CanvasGroup>();
    // Moved on before the checks, so a label that cannot be used does not hold up the following
    // texts.
    counter = MF::LoopInc(counter, textCount);
    if (!start || text == nullptr || group == nullptr) {
        if (text == nullptr || group == nullptr) {
            spdlog::warn("floating label '{}' lacks its text or opacity group", label.name);
        }
        label.SetActive(false);
        co_return;
    }
    const engine::Canvas* canvas = label.GetComponentInParent<engine::Canvas>();
    const float pixelsPerUnit = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    // The height is in canvas units: 100 at a scale factor of 1.5 is a rise of 150 pixels.
    const glm::vec2 end = *start + glm::vec2(0.0f, height * pixelsPerUnit);
    text->color.w = 1.0f;
    group->alpha = 1.0f;
    text->SetText(std::move(st));
    PlaceOnScreen(label.transform(), *start);

    float elapsed = 0.0f;
    while (elapsed < RISE_SECONDS) {
        elapsed += engine::Time::smoothDeltaTime();
        const float f = std::clamp(elapsed / RISE_SECONDS, 0.0f, 1.0f);
        const glm::vec2 position(label.transform().position());
        // Each step covers a share of what is left, so the text starts fast and slows down. With a
        // frame factor of 1, 100 pixels to go give steps of 15, then 12.75.
        PlaceOnScreen(label.transform(), MF::Lerp(position, end, RISE_EASE * GCM::sfm));
        if (f >= FADE_FROM) {
            group->alpha = MF::Lerp(1.0f, 0.0f, (f - FADE_FROM) * FADE_RATE);
        }
        co_await engine::NextFrame();
    }
    label.SetActive(false);
    PlaceOnScreen(label.transform(), tempStart);
}

engine::Routine PlusPointScript::PlaySlap(glm::vec3 worldPos) {
    // There is one image, so a slap that comes while it is showing is dropped rather than queued.
    if (slapping) {
        co_return;
    }
    if (!slapImg) {
        spdlog::warn("no slap image to show");
        co_return;
    }
    // Worked out once, so the image keeps its place on the screen even if the camera moves.
    const std::optional<glm::vec2> at = ScreenPointOf(worldPos);
    if (!at) {
        co_return;
    }
    engine::Transform& image = slapImg->transform();
    const glm::vec3 rest = image.position();
    // Set only after the checks above, so an early exit cannot leave it on and block later slaps.
    slapping = true;
    PlaceOnScreen(image, *at);
    float elapsed = 0.0f;
    // The image is tested every frame because it may be destroyed while the routine waits; the
    // flag is then still cleared below.
    while (elapsed < SLAP_SECONDS && slapImg) {
        slapImg->color.w = MF::Lerp(0.0f, 1.0f, slapCurve.Evaluate(elapsed / SLAP_SECONDS));
        elapsed += engine::Time::smoothDeltaTime();
        co_await engine::NextFrame();
    }
    slapping = false;
    if (slapImg) {
        slapImg->transform().SetPosition(rest);
    }
}

void PlusPointScript::CopChanged(bool /*startChasing*/) {}

} // namespace game
