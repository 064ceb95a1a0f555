#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/feedback/SoundInfo.h"

#include <vector>

namespace game {

// Shows at most one of several alternatives when enabled (a chance, then a uniform pick) and
// hides them all again when disabled, playing each alternative's sound as it goes.
class ActiveRandomElementOnEnable : public engine::Component {
public:
    struct Element {
        engine::Ref<engine::GameObject> _Object;
        SoundInfo _Sound;
    };

    std::vector<Element> m_Elements;
    float m_ChanceToSelectOne = 1.0f;

    void OnOff(bool on);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOne();
    void HideAll();
};

} // namespace game
