/*
 * Fires a spring-mounted glove in one timed routine. The button's plate sinks from the first
 * frame, and after a delay the spring stretches and carries the glove along. Awake finds the parts
 * by child index, and Hit skips those that are absent.
 */
#include "game/street/SpringGloveScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/street/HazardTuning.h"

#include <glm/glm.hpp>

namespace game {

namespace {

// Gives an empty Ref when the parent has too few children, so callers test the result instead of
// the index.
engine::Ref<engine::Transform> Child(const engine::Transform& parent, const int index) {
    return engine::Ref<engine::Transform>(index < parent.childCount() ? parent.GetChild(index)
                                                                      : nullptr);
}

} // namespace

void SpringGloveScript::Awake() {
    spring = Child(transform(), 0);
    glove = Child(transform(), 1);
    button = Child(transform(), 2);
}

void SpringGloveScript::PlayLandingDust(engine::Transform& plate) const {
    if (FX::Instance == nullptr) {
        return;
    }
    CounterSmallPS& dust = FX::Instance->landing;
    if (!dust.particles.empty() && dust.particles.front()) {
        dust.particles.front()->transform().SetLocalScale(glm::vec3(LANDING_DUST_SCALE));
    }
    dust.Play(plate.position());
}

engine::Routine SpringGloveScript::Hit() {
    if (once) {
        co_return;
    }
    // Set before the first co_await, so a second Hit started while the glove is still moving ends
    // at once.
    once = true;
    bool sprung = false;
    for (float elapsed = 0.0f; elapsed < GLOVE_FIRE_SECONDS;
         elapsed += engine::Time::smoothDeltaTime()) {
        engine::Transform* const plate = button ? Child(*button, 0).Get() : nullptr;
        if (plate != nullptr) {
            glm::vec3 local = plate->localPosition();
            // Closes a share of the remaining gap each frame: at a share of 0.2, a gap of 1
            // becomes 0.8, then 0.64.
            local.y = glm::mix(local.y, GLOVE_PLATE_DOWN_Y, GCM::sfm * GLOVE_PLATE_RATE);
            plate->SetLocalPosition(local);
        }
        if (elapsed >= GLOVE_SPRING_DELAY && spring && glove) {
            glm::vec3 stretch = spring->localScale();
            stretch.z = glm::mix(stretch.z, GLOVE_SPRING_LENGTH, GCM::sfm * GLOVE_SPRING_RATE);
            spring->SetLocalScale(stretch);
            // The tip is a child of the spring, so the new scale moves it; its position must be
            // read after SetLocalScale.
            if (engine::Transform* const tip = Child(*spring, 1).Get()) {
                glove->SetPosition(tip->position() - glove->forward() * GLOVE_BEHIND_TIP);
            }
            // Dust and vibration belong to the first stretched frame only.
            if (!sprung) {
                sprung = true;
                if (plate != nullptr) {
                    PlayLandingDust(*plate);
                }
                if (Haptics::Instance != nullptr) {
                    Haptics::Instance->HapticVibrate(1);
                }
            }
        }
        co_await engine::NextFrame();
    }
}

} // namespace game
