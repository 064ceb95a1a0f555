#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it, its `graphic` (a check mark) shows while it is on. In a
// group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.Get(); }
    // Joins `group` (null leaves any); a toggle that is on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEventData& pointer) override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine
