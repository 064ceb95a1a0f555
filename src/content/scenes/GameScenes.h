#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* LOADING_SCENE = "LoadingScene";
inline constexpr const char* MAIN_SCENE = "MainScene";

// The loading scene: the SDK wait, the objects that outlive every level, the loading screen.
void BuildLoadingScene(engine::World& world);
// One level attempt: the game manager, feedback, level, camera and the main canvas.
void BuildMainScene(engine::World& world);
// Registers both under their names.
void RegisterGameScenes();

} // namespace content
