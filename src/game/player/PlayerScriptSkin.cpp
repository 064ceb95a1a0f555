/*
 * Caches the SkinUpdater component on first use and searches again whenever the reference is
 * empty.
 */
#include "engine/core/GameObject.h"
#include "game/player/PlayerScript.h"
#include "game/player/SkinUpdater.h"

namespace game {

SkinUpdater* PlayerScript::GetSkinUpdater() {
    if (!m_SkinUpdater) {
        m_SkinUpdater = GetComponent<SkinUpdater>();
    }
    return m_SkinUpdater.Get();
}

} // namespace game
