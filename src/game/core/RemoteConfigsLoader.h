#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ABTestRemoteConfig.h"

namespace game {

// Holds the remote feature flags for the whole process; survives every scene load.
class RemoteConfigsLoader : public engine::Component {
public:
    // The live flags: the record's defaults until InitializeABTest replaces them.
    inline static game::ABTestRemoteConfig ABTestRemoteConfig{};

    // The surviving loader; without one cached, the first active loader in the world.
    static RemoteConfigsLoader* Instance();

    // Asks the publisher SDK for the remote record and installs it.
    static void InitializeABTest();

    bool IsInitialized = false;

    void Awake() override;

private:
    inline static engine::Ref<RemoteConfigsLoader> cachedInstance_{};
};

} // namespace game
