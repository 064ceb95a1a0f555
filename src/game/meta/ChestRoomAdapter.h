#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenBase.h"
#include "game/meta/RewardInfo.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

namespace Palvex::Meta::RVModules::UI {
class ChestRoomView;
}

// The chest room's controller: its prizes for this visit, the fade in and out, the refill
// offer and the way out.
class ChestRoomAdapter : public engine::Component {
public:
    // The registered room, else the first one in the scene (shown or not); null without one.
    static ChestRoomAdapter* Instance();
    // Each prize as it is paid, for observers outside the rules.
    inline static engine::Event<int> OnRewardCollected;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Palvex::Meta::RVModules::UI::ChestRoomView> chestRoomView;
    engine::Ref<engine::Button> rvButton;
    engine::Ref<engine::Button> noThanksButton;
    std::vector<RewardInfo> defaultRewards;
    RewardInfo defaultBestReward;
    RewardInfo _bestReward;
    std::vector<RewardInfo> _rewardsLeft;
    engine::TweenPtr _buttonTweens;
    std::function<void()> _callback;

    void Show(std::function<void()> onClose);
    // Leaves the room and runs the close action once.
    void Hide();
    void ShowButtons();
    void HideButtons();
    void OnRVClicked();
    void OnNoThanksClicked();
    void ONComplete(bool success);
    std::optional<RewardInfo> NextReward() const;
    // Pays the next prize, if one is left.
    void CollectReward();
    void InitRewards();
    const RewardInfo& BestReward() const { return _bestReward; }
    bool IsShown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void FlyCoins(int amount);
    void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown);

    // A reference that lapses with its object, so a world torn down leaves none behind.
    inline static engine::Ref<ChestRoomAdapter> instance_;
    float lastCoinSound_ = -1.0f;
};

} // namespace game
