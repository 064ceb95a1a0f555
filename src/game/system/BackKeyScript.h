#pragma once

#include "engine/core/Component.h"

namespace game {

// Reads the back key each frame and hands it to the panels shown (BackHandler). An advert or
// the consent screen holds the key: they end by their own buttons and countdowns.
class BackKeyScript : public engine::Component {
public:
    void Update() override;

    static bool KeyHeldBySdk();
};

} // namespace game
