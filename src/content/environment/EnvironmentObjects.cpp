/*
 * Gathers every place into the game: one function registers their templates, the other builds the
 * scene's environment script from the same Places list.
 */
#include "content/environment/EnvironmentObjects.h"

#include "content/dog/DogTemplate.h"
#include "content/environment/BoxLevels.h"
#include "content/environment/Environments.h"
#include "engine/core/World.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

// Has to run before the templates are instantiated, since scripts and bases hold only their names.
void RegisterEnvironmentTemplates() {
    RegisterCars();
    dog::RegisterDogTemplate();
    RegisterBoxLevelTemplates();
    for (const Place& place : Places()) {
        place.registerTemplates();
    }
}

void AddEnvironment(engine::World& world) {
    world.BeginBuild();
    auto* env = world.CreateGameObject("Environment")->AddComponent<game::EnvScript>();
    for (const Place& place : Places()) {
        // Bases and looks are parallel lists: index i in both belongs to the same place.
        env->mainPrefabs.emplace_back(place.base);
        env->looks.push_back(place.look);
        place.fillLayers(*env);
    }
    env->floorCols = FloorColours();
    // The script settles its environment once its bases are known.
    world.EndBuild();
}

} // namespace content::environment
