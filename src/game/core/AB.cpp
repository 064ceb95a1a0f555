/*
 * Answers flag queries afresh on each call, from the remote flags, the current level or a
 * constant.
 */
#include "game/core/AB.h"

#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"

namespace game {

bool AB::AdaptiveDifficulty() {
    return RemoteConfigsLoader::ABTestRemoteConfig.AdaptiveDifficulty;
}

bool AB::StretchFever() {
    // Without a GCM instance the answer is false.
    return GCM::Instance != nullptr && GCM::Instance->gangMode;
}

bool AB::NewObstacles() {
    return false;
}

bool AB::EnemyVariety2() {
    return RemoteConfigsLoader::ABTestRemoteConfig.EnemyLevelVariety;
}

} // namespace game
