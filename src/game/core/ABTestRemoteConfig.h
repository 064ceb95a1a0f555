#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace game {

// The remote feature flags. The defaults are a publisher's fallback: almost everything off.
struct ABTestRemoteConfig {
    std::string ABTestGAName = "Default";
    bool Incremental = true;
    bool TapEnding = false;
    bool StartRV = false;
    bool ShopSkinProgression = false;
    bool ShopSkinCurrency = false;
    bool AdaptiveDifficulty = false;
    bool ChestRoom = false;
    bool BossLevel = false;
    bool BonusLevel = false;
    bool Ramp = false;
    bool Cardboard = false;
    bool CardboardTapTap = false;
    bool CardboardRelease = false;
    bool FreezeRV = false;
    bool SawDontKill = false;
    bool BossLevelSkipFS = false;
    bool EnemyLevelVariety = false;
    bool BossBonusEnd = false;

    bool operator==(const ABTestRemoteConfig&) const = default;

    nlohmann::json ToJson() const;

    // Every field the document names replaces its default. A field of the wrong type, an
    // unknown name or a document that is not an object is logged with `source` and skipped.
    static ABTestRemoteConfig FromJson(const nlohmann::json& document, std::string_view source);

    // Applies "Name=value" (true/false/1/0 for the switches, any text for the cohort name).
    // A malformed assignment, an unknown name or a wrong value is logged and changes nothing.
    bool ApplyFlag(std::string_view assignment);
    // What keeps "Name=value" from applying (saying which flags there are when the name is
    // unknown), or empty when it applies.
    static std::string ProblemWithFlag(std::string_view assignment);
    // Every flag's name, comma separated, for messages.
    static std::string KnownFlagNames();
};

} // namespace game
