#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Puts the SDK's consent screen on top while the SDK says it is showing, and passes the
// player's answer back to it.
class ConsentOverlay : public engine::Component {
public:
    void Update() override;

    bool panelShown() const { return static_cast<bool>(panel_); }

private:
    engine::Ref<engine::GameObject> panel_;
};

} // namespace game
