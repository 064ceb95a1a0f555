#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game::Palvex::Meta {

class LeaderboardLayoutView;

// The board's overlay: a dimming backdrop, the board, and a continue button that appears a
// moment after it and skips or closes.
class LeaderboardParent : public engine::Component {
public:
    static LeaderboardParent* Instance();

    engine::Ref<LeaderboardLayoutView> View;
    engine::Ref<engine::GameObject> ButtonRoot;
    engine::Ref<engine::GameObject> Shadow;
    engine::Ref<engine::Button> ContinueButton;

    void Show(int previousScore, int newScore, const std::string& playerName,
              std::optional<engine::Sprite> playerFlag, std::function<void()> onComplete);
    // The continue button: the first press skips the climb, the next closes the board.
    void Hide();
    // The buttons and backdrop go before the chest room.
    void HideChrome();

    void Awake() override;
    void OnDestroy() override;

private:
    // A reference that lapses with its object, so a world torn down leaves none behind.
    inline static engine::Ref<LeaderboardParent> instance_;
};

} // namespace game::Palvex::Meta
