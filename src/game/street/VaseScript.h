#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

// A vase of the bonus course that shatters into pieces and pays a little, once.
class VaseScript : public engine::Component {
public:
    // The pieces; the first one still kinematic means the vase is whole.
    std::vector<engine::Ref<engine::Rigidbody>> rbs;

    bool whole() const;
    void Break();

    void Start() override;

private:
    void FindPieces();
    engine::Routine ScatterNextFrame();
};

} // namespace game
