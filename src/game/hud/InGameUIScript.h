#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <array>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace game {

// The in-game screen's tap ending: on the approach to the last victim the player taps as fast
// as possible to fill a power gauge that speeds the kick.
class InGameUIScript : public engine::Component {
public:
    inline static InGameUIScript* Instance = nullptr;
    // The gauge loses this much a frame at 60 per second of real time; a tap adds the other.
    static constexpr float DRAIN_PER_FRAME = 0.007f;
    static constexpr float TAP_FILL = 0.135f;
    static constexpr float TOGGLE_SECONDS = 0.1f;
    static constexpr float ORB_SCALE_EMPTY = 0.2f;
    static constexpr float ORB_SCALE_FULL = 1.6f;
    static constexpr float FEVER_KICK_SHARE = 0.95f;
    static constexpr float HIDE_AFTER = 0.5f;
    static constexpr float PULSED_TEXT_SCALE = 0.9f;

    // Its children 0 and 2 are the instructions, hidden as the kick lands.
    engine::Ref<engine::GameObject> tapTapUI;
    engine::Ref<engine::Image> tapFill;
    engine::Ref<engine::Transform> tapFastText;
    std::array<engine::Ref<engine::Image>, 2> tapFingerImages;
    bool tapTapPlaying = false;
    // The slaps' share of the finish boost; the taps give the rest.
    float tapSlapIncPct = 0.6f;

    engine::Routine StartTapTapEndUI();
    // A press this frame, by mouse or a new touch; a held finger counts once.
    static bool PressedThisFrame();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFinger(bool first);
};

} // namespace game
