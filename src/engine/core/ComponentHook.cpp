/*
 * Turns what a hook threw into a log line and a disabled component. CallHook catches the exception
 * and hands it to ReportHookFailure, which then calls OnDisable directly, so a second throw ends
 * in its own catch instead of being reported again.
 */
#include "engine/core/ComponentHook.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <spdlog/spdlog.h>
#include <string>
#include <typeinfo>

namespace engine {

// An exception_ptr cannot be read directly, so it is rethrown and sorted by the catch clauses. It
// must not be null.
std::string ExceptionText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

std::string ComponentTypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

namespace detail {

void ReportHookFailure(Component& component, const char* hook,
                       const std::exception_ptr& failure) noexcept {
    try {
        const std::string object =
            component.gameObject_ != nullptr ? component.gameObject_->name : "";
        spdlog::error("{} of {} on '{}' threw: {}; the component is disabled", hook,
                      ComponentTypeName(component), object, ExceptionText(failure));
        // Set before the enabled test, so a component that was already disabled is marked too.
        component.hookFailed_ = true;
        if (!component.enabled_) {
            return;
        }
        // Written directly, because SetEnabled would run OnDisable through CallHook and could
        // enter this function again.
        component.enabled_ = false;
        if (component.enableCalled_) {
            component.enableCalled_ = false;
            component.OnDisable();
        }
    } catch (...) {
        spdlog::error("OnDisable of a failed component threw as well");
    }
}

} // namespace detail

} // namespace engine
