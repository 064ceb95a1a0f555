#pragma once

#include <exception>
#include <string>

namespace engine {

class Component;

// The component's class as written in the code, for log lines.
std::string ComponentTypeName(const Component& component);
// What an exception says, for log lines.
std::string ExceptionText(const std::exception_ptr& failure);

namespace detail {
// Logs what a hook threw, naming the object and the component's type, and disables the
// component; its OnDisable still runs, so it can let go of what it holds.
void ReportHookFailure(Component& component, const char* hook,
                       const std::exception_ptr& failure) noexcept;
} // namespace detail

// Calls one hook of a component. One faulty behaviour must not end the frame, nor the game:
// what the hook throws stops that component only.
template <class Hook>
void CallHook(Component& component, const char* hook, const Hook& call) noexcept {
    try {
        call();
    } catch (...) {
        detail::ReportHookFailure(component, hook, std::current_exception());
    }
}

} // namespace engine
