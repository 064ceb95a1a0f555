#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/RewardInfo.h"

#include <optional>
#include <string>

namespace engine {
class Button;
}

namespace game::Palvex::Meta::RVModules::UI {

class ChestHidder;
class ChestRoomView;
class ChestVisual;

// One chest of the room: a tap spends a key and opens it, and its prize rises out of it.
class Chest : public engine::Component {
public:
    bool isOpen = false;
    engine::Ref<ChestVisual> chestVisual;
    // Template names of the prize display: the large one for a single prize, and the one
    // with the amount.
    std::string chestHidderBig;
    std::string chestHidderText;
    engine::Ref<ChestHidder> chestHidder;
    engine::Ref<engine::Button> button;
    engine::Ref<ChestRoomView> chestRoomView;
    // Empty until opened, and when opened with no prize left.
    std::optional<RewardInfo> content;

    // Closed again, appearing after `delay`, and listening for taps.
    void Setup(float delay);
    void OnClick();
    // Spends nothing: the view has taken the key. The prize follows when the lid is off.
    void Open();
    void StopIdle();

private:
    void OnOpened();
    void ShowPrize();
};

} // namespace game::Palvex::Meta::RVModules::UI
