/*
 * Plays the burst of coins as two chained tweens per coin: a short spread around the start, then
 * the flight to the counter, after which the coin destroys itself. Play adds each coin to the
 * shared list and InFlight counts those still alive.
 */
#include "content/screens/CoinBurst.h"

#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/FX.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace content::screens {

namespace {

// Corners 0 and 2 are diagonal opposites, so their midpoint is the centre whatever the pivot:
// (100, 200) and (300, 260) give (200, 230).
glm::vec3 CentreOf(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

void CoinBurst::Play(engine::Transform& canvasRoot, const engine::Transform& from,
                     const engine::RectTransform* destination, const int count) {
    // Comes before the checks, so the effect plays even when no coin is shown.
    game::FX::Play(&game::FX::bigCoinsCollect);
    if (count <= 0) {
        return;
    }
    if (destination == nullptr) {
        spdlog::warn("coin burst: no coin counter to fly to; {} coins not shown", count);
        return;
    }
    // Drops references to coins already gone, or the list would grow with each burst.
    std::erase_if(coins_, [](const engine::Ref<engine::GameObject>& coin) { return !coin; });
    const auto* fromRect = from.gameObject().GetComponent<engine::RectTransform>();
    const glm::vec3 start = fromRect != nullptr ? CentreOf(*fromRect) : from.position();
    // Read once, so coins keep flying to this point even if the counter moves.
    const glm::vec3 target = CentreOf(*destination);
    for (int i = 0; i < count; ++i) {
        engine::Image& coin =
            AddEmoji(canvasRoot, "FlyingCoin", "🪙", {{0.5f, 0.5f}, {}, glm::vec2(COIN_SIZE)});
        engine::Transform& body = coin.transform();
        body.SetPosition(start);
        const glm::vec2 spread = engine::Random::insideUnitCircle() * SPREAD_RADIUS;
        // All coins spread together and only the flight is staggered: coin 10 spreads for 0.3 s,
        // waits 0.2 s and flies for 0.55 s, arriving after 1.05 s.
        const float delay = STAGGER_SECONDS * static_cast<float>(i);
        engine::GameObject* object = &coin.gameObject();
        engine::Tween::Move(body, start + glm::vec3(spread, 0.0f), SPREAD_SECONDS)
            ->OnComplete([&body, target, delay, object] {
                engine::Tween::Move(body, target, FLIGHT_SECONDS)
                    ->SetDelay(delay)
                    ->SetEase(engine::Ease::InQuad)
                    ->OnComplete([object] { engine::Destroy(object); });
            });
        coins_.emplace_back(object);
    }
}

int CoinBurst::InFlight() const {
    return static_cast<int>(std::count_if(
        coins_.begin(), coins_.end(),
        [](const engine::Ref<engine::GameObject>& coin) { return static_cast<bool>(coin); }));
}

} // namespace content::screens
