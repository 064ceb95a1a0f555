/*
 * Shows or hides a target object according to the current level whenever the component is enabled,
 * and can hide it again after a delay.
 */
#include "content/screens/ShowOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/GCM.h"

namespace content::screens {

void ShowOnEnable::OnEnable() {
    engine::GameObject* const shown = target.Get();
    if (shown == nullptr) {
        return;
    }
    // Strictly below: with belowLevel 3, level 3 already hides the target.
    const bool wanted = game::GCM::cl() < belowLevel;
    shown->SetActive(wanted);
    if (wanted && seconds > 0.0f) {
        engine::Tween::DelayedCall(*shown, seconds, [shown] { shown->SetActive(false); });
    }
}

} // namespace content::screens
