#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// Pausing a run: the back key during the run, or the window losing focus or being
// minimised. The street, the routines and the sounds stand still behind the pause panel;
// resuming counts down first. Away from a run, leaving the window only holds the sounds.
class PauseScreen : public engine::Component {
public:
    inline static PauseScreen* Instance = nullptr;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> ResumeButton;
    engine::Ref<engine::Text> Countdown;

    // Pauses a run in progress; false when there is none to pause.
    bool Pause();
    // Counts down and plays on; ignored when not paused or already counting.
    void Resume();
    bool paused() const { return paused_; }
    bool countingDown() const { return countingDown_; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static bool RunInProgress();
    void HoldSounds(bool hold);
    void ShowPanel(bool shown);
    engine::Routine CountDownThenPlay();
    void PlayOn();

    bool paused_ = false;
    bool countingDown_ = false;
    // Paused by the window going away, so coming back resumes by itself.
    bool pausedByFocus_ = false;
    bool soundsHeldAway_ = false;
    float timeScaleBefore_ = 1.0f;
    engine::RoutineHandle countdown_;
};

} // namespace game
