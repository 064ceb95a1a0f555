/*
 * Turns changes of the enabled flag into activation or OnDisable, and passes routine requests to
 * the world with this component as their owner. The transform, world and stop calls follow
 * gameObject_ unchecked, so they need an attached component; SetEnabled, isActiveAndEnabled and
 * StartRoutine also accept a detached one.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

#include <spdlog/spdlog.h>

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

World& Component::world() const {
    return gameObject_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    // Comes before both early returns, so enabling clears the failure mark even on an inactive
    // object.
    if (value) {
        hookFailed_ = false;
    }
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
        return;
    }
    if (value) {
        world().ActivateComponent(this);
    } else if (enableCalled_) {
        // OnDisable runs here only while this flag is set. Clearing it first means a nested call
        // finds it already cleared.
        enableCalled_ = false;
        CallHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
        spdlog::warn("routine not started: '{}' is inactive", gameObject_ ? gameObject_->name : "");
        return {};
    }
    // Its routines were stopped already; a new one would outlive the component.
    if (destroyed_ || gameObject_->freed_) {
        spdlog::warn("routine not started: '{}' is being destroyed", gameObject_->name);
        return {};
    }
    return world().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    world().routines().StopAll(this);
}

} // namespace engine
