/*
 * Keeps a row of keys that are either lit or spent, and builds new ones only when the row is too
 * short. SetKeys refills the row, UseKey spends from the front, and HasEnabledKey rests on the
 * count from EnabledKeys.
 */
#include "game/meta/KeyArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/meta/KeyVisual.h"

#include <spdlog/spdlog.h>

namespace game::Palvex::Meta::RVModules::UI {

void KeyArea::SetKeys(const int count) {
    // Tracks how many lit keys are still owed. For a count of 3 and a row of three with one lit,
    // that one is counted, the two spent ones are enabled, and none is built.
    int remaining = count;
    for (const engine::Ref<KeyVisual>& key : keys) {
        if (remaining <= 0) {
            break;
        }
        if (key && !key->isKeyEnable) {
            key->Enable();
            --remaining;
        } else if (key) {
            // A key still lit counts towards the row as well.
            --remaining;
        }
    }
    for (; remaining > 0; --remaining) {
        engine::GameObject* made =
            engine::Instantiate(keyPrefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &transform());
        auto* key = made != nullptr ? made->GetComponentInChildren<KeyVisual>(true) : nullptr;
        if (key == nullptr) {
            spdlog::warn("key row: template '{}' makes no key", keyPrefab);
            return;
        }
        key->Enable();
        keys.emplace_back(key);
    }
}

bool KeyArea::HasEnabledKey() const {
    return EnabledKeys() > 0;
}

int KeyArea::EnabledKeys() const {
    int lit = 0;
    for (const engine::Ref<KeyVisual>& key : keys) {
        lit += key && key->isKeyEnable ? 1 : 0;
    }
    return lit;
}

bool KeyArea::UseKey() {
    for (const engine::Ref<KeyVisual>& key : keys) {
        if (key && key->isKeyEnable) {
            key->Disable();
            return true;
        }
    }
    return false;
}

} // namespace game::Palvex::Meta::RVModules::UI
