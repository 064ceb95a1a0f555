#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class PedestrianScript;

// Hands a group of ready-placed pedestrians to the level on its first frame; the whole group
// shares one behaviour, direction and look.
class PedsGroupInitializer : public engine::Component {
public:
    std::vector<engine::Ref<PedestrianScript>> _peds;
    int _type = -1;
    int _visual = -2;
    float _forward = 0.0f;

    void Start() override;
};

} // namespace game
