#pragma once

#include "engine/core/Service.h"
#include "engine/haptics/HapticRecorder.h"
#include "engine/haptics/HapticType.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

class RumbleDevice;
class World;

// The World's haptics: records every pulse, rumbles the first SDL haptic device when the
// machine has one, and can turn pulses into a small screen shake for the camera to add.
class HapticsService : public Service {
public:
    static HapticsService& Of(World& world);

    HapticsService();
    ~HapticsService() override;

    void OnFrame(FramePhase phase) override;

    void Play(HapticType type);
    HapticRecorder& recorder() { return recorder_; }

    // Off until turned on: a desktop stand-in for the motor.
    void SetScreenShakeEnabled(bool enabled);
    bool screenShakeEnabled() const { return screenShakeEnabled_; }
    // An offset in the camera's own axes (x right, y up), in world units; zero when calm.
    glm::vec3 screenShakeOffset() const { return shakeOffset_; }

private:
    void Rumble(HapticType type);

    HapticRecorder recorder_;
    std::unique_ptr<RumbleDevice> rumble_;
    bool rumbleTried_ = false;
    bool screenShakeEnabled_ = false;
    float shakeStrength_ = 0.0f;
    float shakeClock_ = 0.0f;
    glm::vec3 shakeOffset_{0.0f};
};

} // namespace engine
