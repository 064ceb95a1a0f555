/*
 * Keeps a program-wide table from scene name to builder and passes load requests to the current
 * World. Loading only records the name there; the World looks up the builder later, through Find.
 * The calls that reach the World need one to exist, as World::Current() stops the program
 * otherwise.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& Scenes() {
    // Built on first use, so registering from another file's static initializer works whatever the
    // initialization order.
    static std::map<std::string, SceneManager::Builder> scenes;
    return scenes;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    // A name registered twice keeps the later builder.
    Scenes()[name] = std::move(builder);
}

const SceneManager::Builder* SceneManager::Find(const std::string& name) {
    const auto found = Scenes().find(name);
    return found == Scenes().end() ? nullptr : &found->second;
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Scenes()) {
        names.push_back(name);
    }
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    World::Current().RequestSceneLoad(name);
}

const std::string& SceneManager::activeSceneName() {
    return World::Current().activeSceneName();
}

} // namespace engine
