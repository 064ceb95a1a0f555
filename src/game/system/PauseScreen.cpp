/*
 * Freezes a run and starts it again. Pause saves the time scale, then stops time, GCM::Playing and
 * the sounds; Resume starts a countdown that ends in PlayOn, which puts them back. paused_ stays
 * true through the countdown, and countingDown_ tells the two stages apart. OnApplicationPause
 * takes the same path when the window goes away and returns.
 */
#include "game/system/PauseScreen.h"

#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/player/PlayerScript.h"
#include "game/system/PauseTuning.h"

#include <string>

namespace game {

void PauseScreen::Awake() {
    Instance = this;
}

void PauseScreen::OnDestroy() {
    // A newer screen may already have taken Instance, and it must keep it.
    if (Instance == this) {
        Instance = nullptr;
    }
    // A reload while paused must not leave the next level silent.
    if (paused_ || soundsHeldAway_) {
        HoldSounds(false);
    }
}

bool PauseScreen::RunInProgress() {
    return GCM::Playing && GamePhase::InGame();
}

void PauseScreen::HoldSounds(const bool hold) {
    if (engine::World::HasCurrent()) {
        engine::AudioService::Of(engine::World::Current()).SetPaused(hold);
    }
}

void PauseScreen::ShowPanel(const bool shown) {
    if (Panel) {
        Panel->SetActive(shown);
    }
    if (ResumeButton) {
        ResumeButton->SetActive(shown);
    }
    // Hidden in both cases; only CountDownThenPlay shows it.
    if (Countdown) {
        Countdown->gameObject().SetActive(false);
    }
}

bool PauseScreen::Pause() {
    if (countingDown_) {
        // Away again mid-countdown: wait for the player once more.
        StopRoutine(countdown_);
        countingDown_ = false;
        ShowPanel(true);
        return true;
    }
    // A second Pause must stop here: the time scale is already 0, and saving that would leave the
    // game frozen after PlayOn.
    if (paused_ || !RunInProgress()) {
        return false;
    }
    paused_ = true;
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    GCM::Playing = false;
    HoldSounds(true);
    ShowPanel(true);
    return true;
}

void PauseScreen::Resume() {
    if (!paused_ || countingDown_) {
        return;
    }
    countingDown_ = true;
    if (ResumeButton) {
        ResumeButton->SetActive(false);
    }
    countdown_ = StartRoutine(CountDownThenPlay());
}

engine::Routine PauseScreen::CountDownThenPlay() {
    if (Countdown) {
        Countdown->gameObject().SetActive(true);
    }
    for (int shown = RESUME_COUNT_FROM; shown > 0; --shown) {
        if (Countdown) {
            Countdown->SetText(std::to_string(shown));
        }
        // Waits in real time because the time scale is 0, where a scaled wait would not end. A
        // start of 3 shows 3, 2, 1.
        co_await engine::WaitForSecondsRealtime(RESUME_STEP_SECONDS);
    }
    PlayOn();
}

void PauseScreen::PlayOn() {
    countingDown_ = false;
    paused_ = false;
    pausedByFocus_ = false;
    ShowPanel(false);
    engine::Time::SetTimeScale(timeScaleBefore_);
    GCM::Playing = true;
    HoldSounds(false);
    // The finger may have moved while away; steering starts again from where it is now.
    if (PlayerScript::Instance != nullptr) {
        PlayerScript::Instance->ResetInputPosition();
    }
}

void PauseScreen::OnApplicationPause(const bool paused) {
    if (paused) {
        if (Pause()) {
            // Not reached for a run already paused by hand, which therefore stays paused on
            // return. Leaving during a countdown does get here, so returning starts the count
            // over.
            pausedByFocus_ = true;
        } else if (!paused_ && !soundsHeldAway_) {
            // Only for sounds held with no pause; a paused run has its sounds held by Pause and
            // released by PlayOn.
            soundsHeldAway_ = true;
            HoldSounds(true);
        }
        return;
    }
    if (soundsHeldAway_) {
        soundsHeldAway_ = false;
        HoldSounds(false);
    }
    if (paused_ && pausedByFocus_) {
        Resume();
    }
}

} // namespace game
