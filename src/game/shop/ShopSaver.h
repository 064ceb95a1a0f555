#pragma once

#include "engine/core/Component.h"

namespace game::Palvex::Shop {

// Keeps the shop's progress when the app goes to the background or comes back. Lives on its
// own object, which survives scene loads; one serves every initialisation.
class ShopSaver : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "ShopSaver";

    // Creates the saver object when a world is running and there is none yet.
    static void EnsureExists();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    inline static ShopSaver* instance_ = nullptr;
};

} // namespace game::Palvex::Shop
