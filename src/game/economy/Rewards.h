#pragma once

#include "engine/ui/Sprite.h"

#include <string>

namespace game {

// A reward of the progress track.
class Rewards {
public:
    virtual ~Rewards() = default;

    virtual std::string RewardName() const = 0;
    virtual engine::Sprite Icon() const = 0;
    virtual bool CanBeCollected() const = 0;
    virtual void GetReward() = 0;
};

} // namespace game
