/*
 * Ties each scene name to its build function; registering builds nothing by itself.
 */
#include "content/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"

namespace content {

void RegisterGameScenes() {
    engine::SceneManager::Register(LOADING_SCENE, BuildLoadingScene);
    engine::SceneManager::Register(MAIN_SCENE, BuildMainScene);
}

} // namespace content
