#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

// A burst of coins that spread around this object and gather into the main canvas's coin
// icon, each gone on arrival. Placed on a burst template; each use spawns a fresh copy whose
// first child is the coin to copy.
class CoinAnimScript : public engine::Component {
public:
    static constexpr int SPREAD_MIN = 100;
    static constexpr int SPREAD_MAX = 500;
    static constexpr float SPREAD_SECONDS_MIN = 0.5f;
    static constexpr float SPREAD_SECONDS_MAX = 0.9f;
    static constexpr float SPREAD_EASE = 0.1f;
    static constexpr float GATHER_SECONDS = 0.5f;
    // Many coins landing together chime once.
    static constexpr float SOUND_SPACING = 0.05f;

    engine::Ref<engine::GameObject> soloPrefab;
    engine::Ref<engine::RectTransform> thisRt;
    // Shapes the gathering flight over 0..1; a straight line when empty.
    std::function<float(float)> curve;
    // The coins still flying; empty once the last has landed.
    std::vector<engine::Ref<engine::Transform>> coins;
    float _lastSound = 0.0f;

    // Does not change any balance: callers credit the coins themselves.
    void PlayAnim(int coinCount);
    engine::Routine PlayAnimation(engine::Ref<engine::Transform> rt, glm::vec2 dir, bool last);

    void Awake() override;

private:
    void Arrive(engine::Transform& coin);
    // Canvas units to world units at this burst.
    float CanvasScale() const;
};

} // namespace game
