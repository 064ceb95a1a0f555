#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The variants of one environment.
struct AvailableObstaclePerEnv {
    std::vector<engine::Ref<engine::GameObject>> Obstacles;
};

// Shows one look of a street object fitting the current environment and hides the others.
class ObstacleEnvSelector : public engine::Component {
public:
    std::vector<AvailableObstaclePerEnv> PrefabPerEnv;
    // -1 follows the environment.
    int ForceIndex = -1;
    // -1 draws the variant.
    int ForceElement = -1;

    // The environment list for `level` and a drawn variant of it, then the choice again.
    void Randomize(int level);
    // Hides every variant and shows the chosen one.
    void Choose();
    // The variant shown, or null.
    engine::GameObject* Shown() const;

private:
    void HideAll();

    // Every look stays hidden until the environment is known, which the level build settles.
    void Awake() override;
    void Start() override;
};

} // namespace game
