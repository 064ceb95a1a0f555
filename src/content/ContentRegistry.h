#pragma once

namespace content {

// The scene a normal start opens.
inline constexpr const char* FIRST_SCENE = "LoadingScene";

// Registers every scene and template the game and the demos build.
void RegisterContent();

} // namespace content
