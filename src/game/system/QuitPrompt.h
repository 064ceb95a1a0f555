#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The "Quit?" question the back key asks on the bare menu: yes ends the program, no (or the
// back key again) puts the menu back.
class QuitPrompt : public engine::Component {
public:
    inline static QuitPrompt* Instance = nullptr;

    engine::Ref<engine::GameObject> Popup;

    void Show();
    void OnYes();
    void OnNo();
    bool shown() const;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
