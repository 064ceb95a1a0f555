#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Bounds.h"

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace game::Palvex::Shop::UI {

// Frames the preview model with the orthographic preview camera on its object.
class FillScreen : public engine::Component {
public:
    static constexpr const char* PERSPECTIVE_WARNING =
        "This script does only work with orthographic cameras and you camera is in perspective "
        "mode. Nothing will happen";

    inline static engine::Camera* cam = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Centres the camera on the bounds' height and sizes its view to hold them.
    static void RecalculateSize(const engine::Bounds& bounds);
    static void Reposition(float orthographicSize, glm::vec3 localPosition);
};

} // namespace game::Palvex::Shop::UI
