#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <limits>

namespace engine {
class GameObject;
}

namespace content::screens {

// Shows `target` each time its own object shows, while the current level is below
// `belowLevel`, and hides it again after `seconds` (never when 0). Hints that hide themselves
// would otherwise stay hidden the next time their screen comes back.
class ShowOnEnable : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    int belowLevel = std::numeric_limits<int>::max();
    float seconds = 0.0f;

    void OnEnable() override;
};

} // namespace content::screens
