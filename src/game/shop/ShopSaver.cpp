/*
 * Keeps one persistent component that saves the shop on every pause callback.
 */
#include "game/shop/ShopSaver.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/shop/Shop.h"

namespace game::Palvex::Shop {

void ShopSaver::EnsureExists() {
    // Awake, not this method, fills instance_, so the check depends on Awake having run.
    if (instance_ != nullptr || !engine::World::HasCurrent()) {
        return;
    }
    engine::World& world = engine::World::Current();
    engine::GameObject* const saver = world.CreateGameObject(OBJECT_NAME);
    saver->AddComponent<ShopSaver>();
    world.DontDestroyOnLoad(saver);
}

void ShopSaver::Awake() {
    instance_ = this;
}

void ShopSaver::OnDestroy() {
    // Destroying another saver leaves the registered one in place.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void ShopSaver::OnApplicationPause(bool /*paused*/) {
    Shop::SaveProgression();
}

} // namespace game::Palvex::Shop
