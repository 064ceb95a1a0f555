/*
 * Each time it is enabled, the overlay stays active for Duration and then switches itself off;
 * with the Incremental setting off, it goes at once and no timer is started.
 */
#include "game/hud/InputBlockerDuration.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/RemoteConfigsLoader.h"

namespace game {

void InputBlockerDuration::OnEnable() {
    if (!RemoteConfigsLoader::ABTestRemoteConfig.Incremental) {
        gameObject().SetActive(false);
        return;
    }
    engine::GameObject& blocker = gameObject();
    engine::Tween::DelayedCall(blocker, Duration, [&blocker] { blocker.SetActive(false); });
}

} // namespace game
