#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace content::fxdemo {

// The set of the demo: camera, sun, a stretch of street, some pulsing and turning props, and
// stand-ins for the player and three pedestrians.
struct FxDemoStage {
    engine::Transform* player = nullptr;
    engine::Transform* left = nullptr;
    engine::Transform* middle = nullptr;
    engine::Transform* right = nullptr;
};

FxDemoStage BuildFxDemoStage(engine::World& world);

} // namespace content::fxdemo
