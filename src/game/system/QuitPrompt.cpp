/*
 * Toggles the quit popup's visibility, treating an unset Popup as not shown, and passes a yes on
 * to the current world.
 */
#include "game/system/QuitPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/feedback/Haptics.h"

namespace game {

void QuitPrompt::Awake() {
    Instance = this;
}

void QuitPrompt::OnDestroy() {
    // A prompt that woke later may hold Instance by now, and must keep it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool QuitPrompt::shown() const {
    return Popup && Popup->activeSelf();
}

void QuitPrompt::Show() {
    if (Popup && !shown()) {
        Popup->SetActive(true);
        Haptics::HapticVibrate(1);
    }
}

void QuitPrompt::OnYes() {
    engine::World::Current().RequestQuit();
}

void QuitPrompt::OnNo() {
    if (Popup) {
        Popup->SetActive(false);
    }
}

} // namespace game
