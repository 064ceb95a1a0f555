/*
 * Deactivates its own object in Awake when running on Android.
 */
#include "game/feedback/DisableOnAndroid.h"

#include "engine/core/GameObject.h"
#include "game/core/GCM.h"

namespace game {

void DisableOnAndroid::Awake() {
    if (GCM::Android()) {
        gameObject().SetActive(false);
    }
}

} // namespace game
