#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

// The main camera's follow: behind and above the player, taking only two thirds of its
// sideways movement so the street stays centred, and a side view of the finish kick.
class CamScript : public engine::Component {
public:
    inline static CamScript* Instance = nullptr;

    bool xStatic = false;
    glm::vec3 offset{0.0f};
    // A 5:4 tablet screen (height over width exactly 1.25) uses its own offset and pitch.
    bool adSize = false;
    glm::vec3 adSizeOffset{0.0f, 8.0f, -8.0f};
    float adSizeXAngle = 40.0f;
    engine::Ref<engine::Transform> target;
    float lerp = 0.25f;
    glm::vec3 bonusOffset{4.5f, 7.0f, -10.0f};
    glm::vec3 bonusEuler{34.0f, -20.0f, 0.0f};
    // The running view; the finish approach turns it off.
    bool normalAngle = true;
    glm::vec4 androidFogColor{0.78f, 0.88f, 1.0f, 1.0f};
    float farClip = 81.0f;
    float fogStart = 50.0f;
    float fogEnd = 80.0f;
    bool NewControl = false;

    // Takes the player's model as the target and keeps the scene's offset to it.
    void Configure();
    // Whether a screen of this size is the tablet layout.
    static bool IsTabletScreen(int width, int height);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FollowRunning(const engine::Transform& followed);
    void FollowFinish(const engine::Transform& followed);
};

} // namespace game
