/*
 * Holds an on/off state and carries each accepted change to the check mark, the group and the
 * listeners. Clicks and both setters meet in Set, which ignores a value already held. The group
 * calls back into Set to turn the others off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    ToggleGroup* owner = group_.Get();
    // The last toggle on in a group that needs one stays on.
    if (!value && owner != nullptr && !owner->allowSwitchOff &&
        owner->ActiveToggles().size() <= 1) {
        return;
    }
    // Stored before the group is told: the toggle going off then counts two on and passes the
    // check above. In the other order it would count itself as the last and stay on.
    isOn_ = value;
    if (isOn_ && owner != nullptr) {
        owner->NotifyToggleOn(*this, notify);
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) {
        old->Unregister(*this);
    }
    group_ = group;
    if (group != nullptr) {
        // Joins before notifying, so the group's count includes this toggle when the others are
        // asked to go off.
        group->Register(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(isOn_);
    }
}

void Toggle::Start() {
    Selectable::Start();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group_.Get()) {
        owner->Unregister(*this);
    }
}

void Toggle::OnPointerClick(const PointerEventData& /*pointer*/) {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

} // namespace engine
