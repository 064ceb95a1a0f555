/*
 * Keeps one instance across scene loads; OnDestroy clears the pointer only for that instance, so a
 * discarded copy cannot unregister it.
 */
#include "game/core/GeneralScript.h"

#include "engine/core/Templates.h"

namespace game {

void GeneralScript::Awake() {
    if (Instance != nullptr && Instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void GeneralScript::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace game
