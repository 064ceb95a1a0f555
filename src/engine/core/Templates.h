#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A named builder that fills a fresh root object with components and children.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

class Templates {
public:
    static void Register(Template blueprint);
    static const Template* Find(const std::string& name);
};

// Builds the template under `parent` at a world pose. Awake runs once the tree is complete.
GameObject* Instantiate(const Template& blueprint, glm::vec3 position = glm::vec3(0.0f),
                        glm::quat rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templateName, glm::vec3 position = glm::vec3(0.0f),
                        glm::quat rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
// A copy of an object is a fresh build of the template it came from.
GameObject* Instantiate(const GameObject& original, glm::vec3 position,
                        glm::quat rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);

void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(class Component* component, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* object);

} // namespace engine
