/*
 * Keeps a program-wide table of templates and builds object trees from them in the current World.
 * The overloads of Instantiate narrow down to one: an object gives its template name, the name
 * gives a template, and the template is built. A failed lookup is logged and returns null. The
 * destroy functions only forward to the current World.
 */
#include "engine/core/Templates.h"

#include "engine/core/World.h"

#include <map>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
std::map<std::string, Template>& Registry() {
    static std::map<std::string, Template> registry;
    return registry;
}
} // namespace

void Templates::Register(Template blueprint) {
    const std::string name = blueprint.name;
    // Registering a name again replaces the template in place.
    Registry()[name] = std::move(blueprint);
}

const Template* Templates::Find(const std::string& name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

GameObject* Instantiate(const Template& blueprint, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    World& world = World::Current();
    // Holds back Awake until the matching EndBuild, so components wake with their siblings, parent
    // and pose already set. Builds nest, so a template instantiated inside another waits for the
    // outermost one.
    world.BeginBuild();
    GameObject* root = world.CreateGameObject(blueprint.name);
    // Recorded so that the object can itself be passed to Instantiate later.
    root->SetTemplateName(blueprint.name);
    if (blueprint.build) {
        blueprint.build(*root);
    }
    if (parent != nullptr) {
        root->transform().SetParent(parent, false);
    }
    // Must follow SetParent, because the world pose is converted into the frame of whichever
    // parent is set now.
    root->transform().SetPositionAndRotation(position, rotation);
    world.EndBuild();
    return root;
}

GameObject* Instantiate(const std::string& templateName, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    const Template* blueprint = Templates::Find(templateName);
    if (blueprint == nullptr) {
        spdlog::error("no template named '{}'", templateName);
        return nullptr;
    }
    return Instantiate(*blueprint, position, rotation, parent);
}

GameObject* Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    if (original.templateName().empty()) {
        spdlog::error("cannot copy '{}': it was not built from a template", original.name);
        return nullptr;
    }
    return Instantiate(original.templateName(), position, rotation, parent);
}

void Destroy(GameObject* object, float delay) {
    World::Current().Destroy(object, delay);
}
void Destroy(Component* component, float delay) {
    World::Current().Destroy(component, delay);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Current().DontDestroyOnLoad(object);
}

} // namespace engine
