#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class CoinAnimScript;

// The popup on the menu with the coins earned while away: a plain claim and a video claim
// with a bigger burst; either pays the same amount once.
class OfflineEarningsView : public engine::Component {
public:
    static constexpr const char* RV_PLACEMENT = "OfflineEarning";
    static constexpr int SINGLE_BURST = 20;
    static constexpr int MULTIPLIED_BURST = 40;
    static constexpr int VIDEO_MULTIPLIER = 3;

    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Text> Quantity;
    engine::Ref<engine::GameObject> RVButton;
    engine::Ref<engine::GameObject> DefaultButton;
    // Template name of the coin burst.
    std::string coinAnimPrefab;
    bool _claimed = false;

    void OnClaimClicked();
    void OnRVClicked();
    void OnRVDone(bool success);
    // Closes the popup without claiming: the time away keeps counting.
    void OnCloseClicked();
    void Claim(int quantity, int mul);
    engine::Routine WaitForCoinAnim(engine::Ref<CoinAnimScript> anim);

    void Start() override;

private:
    void SetRootShown(bool shown);
};

} // namespace game
