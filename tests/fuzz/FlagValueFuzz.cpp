// `--flag Name=value` and `--ads` values from the command line, one per input line.
#include "FuzzInput.h"
#include "game/core/ABTestRemoteConfig.h"
#include "game/sdk/KelvariSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::ABTestRemoteConfig config;
    for (const std::string& line : fuzz::Lines(fuzz::Text(data, size))) {
        const game::ABTestRemoteConfig before = config;
        // A refused assignment leaves the record as it was.
        if (!config.ApplyFlag(line) && !(config == before)) {
            __builtin_trap();
        }
        game::ParseAdsMode(line);
    }
    return 0;
}
