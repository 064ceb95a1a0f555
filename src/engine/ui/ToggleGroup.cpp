/*
 * Holds handles to its toggles and settles which may be on. A toggle that turns on calls
 * NotifyToggleOn, which switches the others off through Toggle::Set, and Set in turn asks this
 * group how many are on. The loops walk copied lists, in the order the toggles joined.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Handles whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [&](const Ref<Toggle>& ref) { return !ref || ref == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& ref : toggles_) {
        if (Toggle* toggle = ref.Get()) {
            members.push_back(toggle);
        }
    }
    return members;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = toggles();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (Toggle* toggle : toggles()) {
        if (toggle != &on && toggle->isOn()) {
            toggle->Set(false, notify);
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to switch off the last toggle that is
    // on.
    allowSwitchOff = true;
    for (Toggle* toggle : toggles()) {
        toggle->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff) {
        return;
    }
    const std::vector<Toggle*> members = toggles();
    if (members.empty()) {
        return;
    }
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        members.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        // The earliest to join wins: with the second and third on, the third goes off.
        NotifyToggleOn(*on.front(), true);
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
}

} // namespace engine
