/*
 * Manages the coroutine frame a Routine owns and builds the waits that routines pass to co_await.
 * Each wait is a record the awaiter stores in the promise, for the scheduler to test later.
 */
#include "engine/routine/Routine.h"

#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Kept for the awaiting routine, or for the scheduler, which knows whose routine it was.
    failure = std::current_exception();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            // The old frame is destroyed first, or it would leak when the handle is overwritten.
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

detail::WaitAwaiter NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}};
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    // The deadline is fixed when the wait is made: at time 10, waiting 1.5 seconds gives 11.5.
    return {RoutineWait{RoutineWait::Kind::GameSeconds, Time::timeAsDouble() + seconds, {}}};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {
        RoutineWait{RoutineWait::Kind::RealSeconds, Time::unscaledTimeAsDouble() + seconds, {}}};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

} // namespace engine
