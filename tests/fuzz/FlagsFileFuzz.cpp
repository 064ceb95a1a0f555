// The flags file a tester or a publisher hands the game, read as the game reads it.
#include "FuzzInput.h"
#include "game/sdk/RemoteConfigSource.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::KelvariSettings settings;
    settings.flagsFile = fuzz::WriteFile("flags.json", fuzz::Text(data, size)).string();
    const game::ABTestRemoteConfig config = game::ReadRemoteConfig(settings);
    // What was read must write back out as the record it is.
    const game::ABTestRemoteConfig again =
        game::ABTestRemoteConfig::FromJson(config.ToJson(), "round trip");
    if (!(again == config)) {
        __builtin_trap();
    }
    return 0;
}
