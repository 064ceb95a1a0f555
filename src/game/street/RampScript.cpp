/*
 * Tips a ramp up when its PopUp routine runs and hangs a hint arrow over the first ramps. Awake
 * installs the shared street contacts, which is how touching a ramp gets to PopUp. Start decides
 * on the arrow from a count kept in PlayerPrefs, so the limit covers all ramps together, not each
 * ramp by itself.
 */
#include "game/street/RampScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"
#include "game/feedback/FX.h"
#include "game/level/LevelScript.h"
#include "game/street/HazardTuning.h"
#include "game/street/StreetContacts.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

// The child the pop-up hides: the arrow's place on the ramp template.
constexpr int HIDDEN_ON_POP = 4;

} // namespace

int RampScript::rampsInstCount() {
    return engine::PlayerPrefs::GetInt(INST_COUNT_KEY, 0);
}

void RampScript::SetRampsInstCount(const int value) {
    engine::PlayerPrefs::SetInt(INST_COUNT_KEY, value);
}

void RampScript::Awake() {
    StreetContacts::Install();
}

void RampScript::Start() {
    if (rampsInstCount() >= RAMP_ARROW_SHOWINGS || LevelScript::Instance == nullptr ||
        LevelScript::Instance->greenArrowPrefab.empty()) {
        return;
    }
    engine::GameObject* arrow =
        engine::Instantiate(LevelScript::Instance->greenArrowPrefab,
                            transform().position() + glm::vec3(0.0f, RAMP_ARROW_HEIGHT, 0.0f),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
    // The count goes up only once an arrow exists, so a failed Instantiate doesn't use up a
    // showing.
    if (arrow == nullptr) {
        return;
    }
    arrow->transform().SetLocalScale(arrow->transform().localScale() * RAMP_ARROW_SCALE);
    SetRampsInstCount(rampsInstCount() + 1);
}

engine::Routine RampScript::PopUp() {
    // With four children or fewer there is no index 4, and nothing is hidden.
    if (transform().childCount() > HIDDEN_ON_POP) {
        transform().GetChild(HIDDEN_ON_POP)->gameObject().SetActive(false);
    }
    if (FX::Instance != nullptr) {
        CounterSmallPS& dust = FX::Instance->landing;
        if (!dust.particles.empty() && dust.particles.front()) {
            dust.particles.front()->transform().SetLocalScale(glm::vec3(LANDING_DUST_SCALE));
        }
        dust.Play(transform().position() + glm::vec3(0.0f, 0.0f, 1.0f));
    }
    const glm::quat tipped = glm::angleAxis(glm::radians(RAMP_TIP_DEGREES), glm::vec3(1, 0, 0));
    for (float elapsed = 0.0f; elapsed < RAMP_TIP_SECONDS; elapsed += engine::Time::deltaTime()) {
        // Each frame starts from the current rotation and covers a share of the angle still left,
        // so the tip starts fast and eases out. At a share of 0.1, a 20 degree gap shrinks to 18,
        // then 16.2. The loop ends by time, not by angle.
        transform().SetLocalRotation(
            glm::slerp(transform().localRotation(), tipped, GCM::sfm * RAMP_TIP_RATE));
        co_await engine::NextFrame();
    }
}

} // namespace game
