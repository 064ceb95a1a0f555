#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/finish/MultiplierZone.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <optional>

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace game {

// The multiplier offer on the complete screen: an arrow swings over zones worth x2..x5; a claim
// locks the zone under it and, after a rewarded video, the run's earnings are paid that many
// times in total.
class MultiplierRVScript : public engine::Component {
public:
    inline static MultiplierRVScript* Instance = nullptr;

    static constexpr float ANGLE_SPEED = 2.75f;
    static constexpr float TILT = 8.0f;
    static constexpr float GET_BUTTON_DELAY = 0.1f;
    static constexpr float SKIP_BUTTON_DELAY = 1.5f;
    static constexpr float BUTTON_EASE = 0.15f;
    static constexpr float CLAIM_SECONDS = 0.5f;
    static constexpr float CLAIM_SCALE = 2.5f;
    static constexpr float CLAIM_EASE = 0.1f;
    static constexpr const char* PLACEMENT = "Multiplier";

    engine::RectTransform* arrow = nullptr;
    engine::Transform* getBtn = nullptr;
    engine::Transform* skipBtn = nullptr;
    engine::Text* currentMultText = nullptr;
    engine::Text* currentMultCoinText = nullptr;
    // Control points of the arrow's path, in canvas units.
    glm::vec3 a{-284.0f, 77.0f, 0.0f};
    glm::vec3 b{0.0f, 110.0f, 0.0f};
    glm::vec3 c{284.0f, 77.0f, 0.0f};
    // The zone labels, left to right.
    std::array<engine::Text*, 7> multTexts{};
    bool once = false;
    bool clickedClaim = false;
    int currentMult = 1;

    // The coin burst: starts `coins` flying from `at` (a child of the get button), and tells
    // how many are still in flight. Without them the screen ends at once after the payout.
    std::function<void(engine::Transform& at, int coins)> playCoinBurst;
    std::function<int()> coinsInFlight;

    // Swings the arrow until a claim, a decline or a skip.
    engine::Routine Play();
    // The claim button: locks the multiplier under the arrow. Claim and decline each end the
    // screen; whichever is pressed first wins and the other is ignored.
    void Stop();
    void OnDeclineClicked();
    void RequestRV();
    void ClaimResult(bool success);

    // Coins flown for a claim of `multiplier`.
    static int BurstCoins(int multiplier);

    void Awake() override;
    void OnDestroy() override;

private:
    void MoveArrow(float angle);
    void ShowZone(const MultiplierZone& zone);
    void TickWhenPastMiddle(float previousX, float x);
    engine::Routine ClaimAnimation();
    engine::Routine FinishWhenCoinsLanded();

    MultiplierZone zone_;
    bool zoneSeen_ = false;
    bool tickArmed_ = false;
    bool declined_ = false;
    engine::Text* labelInPlay_ = nullptr;
};

} // namespace game
