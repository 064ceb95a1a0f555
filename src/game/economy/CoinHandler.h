#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// A label that follows the coin balance.
class CoinHandler : public engine::Component {
public:
    engine::Ref<engine::Text> CoinText;

    void Start() override;
    void OnDestroy() override;

private:
    void ShowBalance();

    engine::Event<>::Subscription coinSubscription_;
};

} // namespace game
