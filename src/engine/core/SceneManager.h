#pragma once

#include <functional>
#include <string>

namespace engine {

class World;

// Scenes are named builders. A load takes effect at the end of the frame.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    static void Register(const std::string& name, Builder builder);
    static const Builder* Find(const std::string& name);
    static void LoadScene(const std::string& name);
    static const std::string& activeSceneName();
};

} // namespace engine
