#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace content::fxdemo {

// Plays the show: a burst of effects at once, then every effect, reaction and clip in turn,
// naming each on screen, round and round.
class FxDemoDirector : public engine::Component {
public:
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> middle;
    engine::Ref<engine::Transform> right;
    engine::Ref<engine::Text> caption;

    void Start() override;
    void OnDestroy() override;

private:
    struct Act {
        // Seconds after the act before it.
        float after;
        std::string name;
        std::function<void()> play;
    };

    std::vector<Act> Opening();
    std::vector<Act> Effects();
    std::vector<Act> Reactions();
    std::vector<Act> Sounds();
    engine::Routine Show();

    glm::vec3 HandOf(const engine::Ref<engine::Transform>& character) const;
};

} // namespace content::fxdemo
