#pragma once

namespace engine {
class Transform;
class World;
} // namespace engine

namespace content::screens {
struct ScreenBuild;
}

namespace content::shop {

// The shop's own canvas over the game, with its preview stage and camera.
void BuildShopScreen(engine::World& world);
// The menu's shop button, which also opens the shop with the game's catalogue.
void BuildShopButton(const screens::ScreenBuild& build, engine::Transform& menu);

} // namespace content::shop
