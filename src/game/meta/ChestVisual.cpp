/*
 * Animates a chest with tweens on its own transform and its lid, and a coroutine for the idle
 * wiggle. Show ends any earlier loop, restores the closed pose, then starts the pop and a new
 * loop; Open ends the wiggling, throws the lid and reports back through a delayed call. isAlive is
 * the switch they share: the loop tests it around each wait.
 */
#include "game/meta/ChestVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game::Palvex::Meta::RVModules::UI {

namespace {

constexpr float GIGGLE_SECONDS = 0.5f;
constexpr float GIGGLE_DEGREES = 9.0f;
constexpr int GIGGLE_VIBRATO = 8;
constexpr glm::vec3 LID_LIFT{0.0f, 70.0f, 0.0f};
constexpr float LID_TILT_DEGREES = -28.0f;
constexpr glm::vec3 OPEN_PUNCH{0.18f, -0.12f, 0.0f};

} // namespace

void ChestVisual::Awake() {
    if (const engine::Transform* top = lid.Get()) {
        // The closed and open poses are both measured from this position, so it has to be read
        // before the lid moves.
        lidRest_ = top->localPosition();
    }
}

void ChestVisual::ResetLook() {
    // Killed first, as a tween still running would overwrite the pose set below.
    engine::Tween::Kill(transform());
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (engine::Transform* top = lid.Get()) {
        engine::Tween::Kill(*top);
        top->SetLocalPosition(lidRest_);
        top->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (glow) {
        glow->SetActive(false);
    }
}

void ChestVisual::Show(const float delay) {
    StopLoop();
    ResetLook();
    transform().SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(transform(), 1.0f, showSeconds)
        ->SetDelay(delay)
        ->SetEase(engine::Ease::OutBack);
    isAlive = true;
    loop_ = StartRoutine(IdleLoop(delay));
}

engine::Routine ChestVisual::IdleLoop(const float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    while (isAlive) {
        // The first wiggle waits for both times: a delay of 0.8 s and the default 2.5 s put it at
        // 3.3 s.
        co_await engine::WaitForSecondsRealtime(timeBetweenLoop);
        // Tested again because the chest may have been opened during the wait.
        if (isAlive) {
            Giggle();
        }
    }
}

void ChestVisual::Giggle() {
    engine::Tween::PunchRotation(transform(), glm::vec3(0.0f, 0.0f, GIGGLE_DEGREES), GIGGLE_SECONDS,
                                 GIGGLE_VIBRATO);
}

void ChestVisual::Open(std::function<void()> onOpened) {
    isAlive = false;
    engine::Tween::Kill(transform(), true);
    // Clears any tilt left by a wiggle that was cut off midway.
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    engine::Tween::PunchScale(transform(), OPEN_PUNCH, openSeconds, 6);
    if (engine::Transform* top = lid.Get()) {
        // The lid takes 0.6 of the opening, 0.27 s of the default 0.45 s, so it settles before
        // `onOpened` is due.
        engine::Tween::LocalMove(*top, lidRest_ + LID_LIFT, openSeconds * 0.6f)
            ->SetEase(engine::Ease::OutBack);
        engine::Tween::LocalRotate(*top, glm::vec3(0.0f, 0.0f, LID_TILT_DEGREES),
                                   openSeconds * 0.6f);
    }
    if (glow) {
        glow->SetActive(true);
    }
    engine::Tween::DelayedCall(*this, openSeconds, std::move(onOpened));
}

void ChestVisual::StopLoop() {
    isAlive = false;
    if (loop_) {
        StopRoutine(loop_);
        loop_ = {};
    }
}

void ChestVisual::OnDisable() {
    isAlive = false;
    loop_ = {};
}

} // namespace game::Palvex::Meta::RVModules::UI
