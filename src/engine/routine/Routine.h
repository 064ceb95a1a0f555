#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
};

// A timed behaviour written as a C++20 coroutine. `co_await` another Routine to nest it.
// An exception ends the routine with a log line; thrown in a nested routine, it reaches the
// awaiting routine first, which may catch it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;
        // An exception of a nested routine, handed to the routine that awaits it.
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<>
                await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    auto parent = done.promise().parent;
                    if (parent) {
                        parent.promise().child = nullptr;
                        return parent;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeParent{};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, nullptr); }

    // Awaiting a routine runs it at once and resumes the caller when it has finished.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        handle_.promise().parent = caller;
        caller.promise().child = handle_;
        return handle_;
    }
    // A nested routine that threw ends its caller too, unless the caller catches it.
    void await_resume() const {
        if (handle_ && handle_.promise().failure) {
            std::rethrow_exception(handle_.promise().failure);
        }
    }

private:
    Handle handle_;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes once this many seconds of game time (scaled by the time scale) have passed.
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once this many seconds of unscaled time have passed.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes on the first later frame on which the condition holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

} // namespace engine
