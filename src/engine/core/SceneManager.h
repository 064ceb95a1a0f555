#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

// Scenes are named builders. A load takes effect at the end of the frame.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    static void Register(const std::string& name, Builder builder);
    static const Builder* Find(const std::string& name);
    // The registered scenes' names, sorted.
    static std::vector<std::string> Names();
    static void LoadScene(const std::string& name);
    static const std::string& activeSceneName();
};

} // namespace engine
