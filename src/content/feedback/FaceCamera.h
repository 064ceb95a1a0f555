#pragma once

#include "engine/core/Component.h"

namespace content::feedback {

// Keeps a flat sprite turned to the main camera, after everything has moved.
class FaceCamera : public engine::Component {
public:
    void LateUpdate() override;
};

} // namespace content::feedback
