#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace content::screens {

// Coins that spread out from a point of the canvas and fly one after another into the coin
// counter, each gone on arrival. A coin counts as in flight while its object exists, so a
// scene load that destroys the canvas also ends the burst.
class CoinBurst {
public:
    static constexpr float SPREAD_RADIUS = 160.0f;
    static constexpr float SPREAD_SECONDS = 0.3f;
    static constexpr float FLIGHT_SECONDS = 0.55f;
    static constexpr float STAGGER_SECONDS = 0.02f;
    static constexpr float COIN_SIZE = 80.0f;

    // Starts `count` coins at `from` (a transform under the canvas) towards `destination`;
    // the coins are drawn over everything under `canvasRoot`.
    void Play(engine::Transform& canvasRoot, const engine::Transform& from,
              const engine::RectTransform* destination, int count);
    int InFlight() const;

private:
    std::vector<engine::Ref<engine::GameObject>> coins_;
};

} // namespace content::screens
