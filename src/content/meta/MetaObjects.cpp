/*
 * Creates one "Meta" object carrying the key manager and the leaderboard manager, with the key
 * target read from the same tuning constant that sizes the key counter.
 */
#include "content/meta/MetaObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/ChestRoomTuning.h"
#include "game/meta/LeaderboardManager.h"

namespace content::meta {

void AddMetaObjects(engine::World& world) {
    engine::GameObject* meta = world.CreateGameObject("Meta");
    auto* keys = meta->AddComponent<game::PalvexPackages::Tech::ChestRoom::ChestRoomKeysManager>();
    keys->KeysNeededToOpen = game::ChestRoomTuning::KEYS_NEEDED_TO_OPEN;
    meta->AddComponent<game::LeaderboardManager>();
}

} // namespace content::meta
