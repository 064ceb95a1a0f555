/*
 * Keeps one loader alive across scenes and fills the shared flags on request. Awake caches the
 * loader and destroys any later one, while InitializeABTest writes a static record and needs no
 * loader.
 */
#include "game/core/RemoteConfigsLoader.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/sdk/Kelvari.h"

#include <spdlog/spdlog.h>

namespace game {

RemoteConfigsLoader* RemoteConfigsLoader::Instance() {
    if (!cachedInstance_ && engine::World::HasCurrent()) {
        cachedInstance_ = engine::World::Current().FindObjectOfType<RemoteConfigsLoader>();
    }
    return cachedInstance_.Get();
}

void RemoteConfigsLoader::InitializeABTest() {
    ABTestRemoteConfig = Kelvari::GetItemOrDefault<game::ABTestRemoteConfig>();
    spdlog::info("remote flags installed (cohort '{}')", ABTestRemoteConfig.ABTestGAName);
}

void RemoteConfigsLoader::Awake() {
    // Instance may have cached this same loader before its Awake ran, so finding itself is not a
    // duplicate.
    const RemoteConfigsLoader* survivor = cachedInstance_.Get();
    if (survivor != nullptr && survivor != this) {
        engine::Destroy(&gameObject());
        return;
    }
    cachedInstance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    IsInitialized = true;
}

} // namespace game
