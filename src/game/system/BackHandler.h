#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// What the back key (Escape on a desktop, the back button on a phone) does while a popup or
// panel shows. A popup makes one call when it is built, `BackHandler::Attach(panel, onBack)`;
// from then on, whenever the panel is active, the key runs `onBack`, the panel shown last first.
class BackHandler : public engine::Component {
public:
    // `onBack` takes the key: it closes, declines or answers the panel.
    static BackHandler& Attach(engine::GameObject& panel, std::function<void()> onBack);
    // `onBack` returns false to let the key go on to the panel shown before this one.
    static BackHandler& AttachPassing(engine::GameObject& panel, std::function<bool()> onBack);

    // Gives the key to the panels shown, last shown first, until one takes it; false when
    // none did.
    static bool HandleBack();

    std::function<bool()> onBack;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave();

    // The panels shown, in the order they were shown.
    inline static std::vector<engine::Ref<BackHandler>> shown_;
};

} // namespace game
