#include "game/street/BulletScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"

namespace game {

engine::Routine BulletScript::Shoot() {
    engine::GameObject& bullet = gameObject();
    float elapsed = 0.0f;
    while (elapsed < LIFE) {
        // A hit deactivates the bullet, which also ends this routine; the check covers a
        // deactivation within the same frame.
        if (!bullet.activeInHierarchy()) {
            co_return;
        }
        engine::Transform& own = transform();
        own.SetPosition(own.position() + own.forward() * (bulletSpeed * GCM::sfm));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // A bullet that hit nothing leaves the world instead of piling up inactive; the destroy
    // lands before the next contacts are reported.
    engine::Destroy(&bullet);
}

} // namespace game
