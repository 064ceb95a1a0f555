/*
 * Offers the game static calls that work on the KelvariService of the current world, looked up
 * through Sdk() on each use, so those calls need a current world. Game reports become JSON records
 * appended to the service's log, and the level set by OnGameStarted is carried into later custom
 * events. Advert requests are either refused with an immediate callback or handed to the presenter
 * through PresentOnce. Banner, privacy and cross-promotion calls show nothing and only log, some
 * of them also running a callback.
 */
#include "game/sdk/Kelvari.h"

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/core/ABTestRemoteConfig.h"
#include "game/sdk/KelvariService.h"
#include "game/sdk/RemoteConfigSource.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <utility>

namespace game {

namespace {

// OnGameStarted writes this key and GameCount reads it; renaming it would make stored counts start
// again from 0.
constexpr const char* GAME_COUNT_KEY = "KelvariGameCount";

KelvariService& Sdk() {
    return engine::World::Current().GetService<KelvariService>();
}

bool AdvertAvailable(const char* kind) {
    KelvariService& sdk = Sdk();
    if (sdk.presenter().IsShowing()) {
        return false;
    }
    switch (sdk.settings().adsMode) {
    case AdsMode::Available:
        return true;
    case AdsMode::None:
        return false;
    case AdsMode::Random: {
        // Each query draws afresh, so two calls in a row can disagree, and the Show methods don't
        // consult the draw.
        const bool available = engine::Random::Range(0, 2) == 0;
        spdlog::debug("sdk: {} {}available (random)", kind, available ? "" : "not ");
        return available;
    }
    }
    return false;
}

// Why an advert cannot be shown now, or nothing when it can.
const char* RefusalReason(KelvariService& sdk) {
    if (sdk.presenter().IsShowing()) {
        return "another advert is showing";
    }
    if (sdk.settings().adsMode == AdsMode::None) {
        return "adverts are off";
    }
    return nullptr;
}

// Shows an advert and calls onClosed exactly once, however the presenter behaves.
void PresentOnce(AdvertRequest request, std::function<void(bool)> onClosed) {
    // The callback sits behind a shared pointer so that copies of the lambda empty the same slot.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(onClosed));
    Sdk().presenter().Show(request, [pending](bool ranToEnd) {
        // Emptied before the call, so a second close report, even one made from inside the
        // callback, finds nothing to run.
        const std::function<void(bool)> callback = std::exchange(*pending, nullptr);
        if (callback) {
            callback(ranToEnd);
        }
    });
}

nlohmann::json Report(const char* event) {
    nlohmann::json record = nlohmann::json::object();
    record["event"] = event;
    // Unscaled time runs on while the game's time scale is zero, so reports made during a pause
    // aren't all stamped alike.
    record["time"] = engine::Time::unscaledTimeAsDouble();
    return record;
}

} // namespace

void Kelvari::Initialize(KelvariSettings settings) {
    Sdk().Configure(std::move(settings));
}

bool Kelvari::IsInitialized() {
    return Sdk().initialized();
}

Kelvari::Subscription Kelvari::SubscribeOnInitFinishedEvent(std::function<void()> handler) {
    if (!handler) {
        return {};
    }
    KelvariService& sdk = Sdk();
    // The event has already passed, so the handler runs at once, before this returns, and the
    // empty subscription means there is nothing to remove.
    if (sdk.initialized()) {
        handler();
        return {};
    }
    return sdk.initFinished().Subscribe(std::move(handler));
}

void Kelvari::UnSubscribeOnInitFinishedEvent(Subscription subscription) {
    Sdk().initFinished().Unsubscribe(subscription);
}

template <> ABTestRemoteConfig Kelvari::GetItemOrDefault<ABTestRemoteConfig>() {
    return ReadRemoteConfig(Sdk().settings());
}

void Kelvari::OnGameStarted(const std::string& levelNumber, const AnalyticsProperties& properties) {
    KelvariService& sdk = Sdk();
    // Custom events tracked from now on carry this level until it is set again.
    sdk.SetCurrentLevel(levelNumber);
    const int stored = engine::PlayerPrefs::GetInt(GAME_COUNT_KEY, 0);
    // A count at the int's end stays there rather than wrapping negative.
    const int gameCount = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    engine::PlayerPrefs::SetInt(GAME_COUNT_KEY, gameCount);
    nlohmann::json record = Report("game_started");
    record["level"] = levelNumber;
    record["game_count"] = gameCount;
    record["properties"] = AnalyticsLog::ToJson(properties);
    sdk.analytics().Append(record);
}

// The level comes from the caller, not from the one OnGameStarted stored, and the stored one is
// left as it is.
void Kelvari::OnGameFinished(bool levelComplete, int score, const std::string& levelNumber,
                             const AnalyticsProperties& properties) {
    nlohmann::json record = Report("game_finished");
    record["level"] = levelNumber;
    record["level_complete"] = levelComplete;
    record["score"] = score;
    record["properties"] = AnalyticsLog::ToJson(properties);
    Sdk().analytics().Append(record);
}

void Kelvari::TrackCustomEvent(const std::string& eventName, const AnalyticsProperties& properties,
                               const std::string& type, const std::vector<std::string>& providers) {
    KelvariService& sdk = Sdk();
    nlohmann::json record = Report("custom_event");
    record["name"] = eventName;
    record["type"] = type;
    record["providers"] = providers;
    record["level"] = sdk.currentLevel();
    record["properties"] = AnalyticsLog::ToJson(properties);
    sdk.analytics().Append(record);
}

const std::string& Kelvari::CurrentLevel() {
    return Sdk().currentLevel();
}

int Kelvari::GameCount() {
    return engine::PlayerPrefs::GetInt(GAME_COUNT_KEY, 0);
}

// The callback is never run, as no banner appears; calling code must not wait for it.
void Kelvari::ShowBanner(const std::function<void()>& /*onBannerDisplayed*/) {
    spdlog::debug("sdk: banner requested (no banner in this build)");
}

void Kelvari::ShowGDPRBanner() {
    spdlog::debug("sdk: privacy banner requested (no banner in this build)");
}

void Kelvari::ShowGDPRSettings(const std::function<void()>& onSettingsClosed) {
    spdlog::debug("sdk: privacy settings requested (nothing to show in this build)");
    // Reports closing at once, so a caller that waits for it can go on.
    if (onSettingsClosed) {
        onSettingsClosed();
    }
}

void Kelvari::ShowCrossPromo(const std::function<void()>& /*onSuccess*/,
                             const std::function<void()>& onFailure) {
    spdlog::debug("sdk: cross-promotion requested (none in this build)");
    // Nothing is shown, so the outcome is failure and onSuccess is never called.
    if (onFailure) {
        onFailure();
    }
}

void Kelvari::HideCrossPromo() {
    spdlog::debug("sdk: cross-promotion hidden");
}

bool Kelvari::IsInterstitialAvailable() {
    return AdvertAvailable("interstitial");
}

void Kelvari::ShowInterstitial(std::function<void()> onComplete, bool /*ignoreConditions*/,
                               const std::string& placement) {
    KelvariService& sdk = Sdk();
    // A refused request still completes, before this method returns, so a game flow waiting on
    // onComplete doesn't hang.
    if (const char* reason = RefusalReason(sdk)) {
        spdlog::warn("sdk: interstitial '{}' not shown: {}", placement, reason);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    spdlog::info("sdk: interstitial '{}'", placement);
    // The callback ignores the flag because an interstitial completes the same way whether it ran
    // out or was closed early.
    PresentOnce({AdvertKind::Interstitial, placement, sdk.settings().advertSeconds},
                [onComplete = std::move(onComplete)](bool) {
                    if (onComplete) {
                        onComplete();
                    }
                });
}

bool Kelvari::IsRewardedVideoAvailable() {
    return AdvertAvailable("rewarded video");
}

void Kelvari::ShowRewardedVideo(std::function<void(bool watched)> onComplete,
                                const std::string& placement) {
    KelvariService& sdk = Sdk();
    if (const char* reason = RefusalReason(sdk)) {
        spdlog::warn("sdk: rewarded video '{}' not shown: {}", placement, reason);
        if (onComplete) {
            // A refusal reports false, the same result as closing the advert early.
            onComplete(false);
        }
        return;
    }
    spdlog::info("sdk: rewarded video '{}'", placement);
    // The callback holds its own copy of placement, since the caller's string may be gone by the
    // time the advert closes.
    PresentOnce({AdvertKind::RewardedVideo, placement, sdk.settings().advertSeconds},
                [placement, onComplete = std::move(onComplete)](bool ranToEnd) {
                    spdlog::info("sdk: rewarded video '{}' {}", placement,
                                 ranToEnd ? "watched" : "closed early");
                    if (onComplete) {
                        onComplete(ranToEnd);
                    }
                });
}

bool Kelvari::IsAdvertShowing() {
    return Sdk().presenter().IsShowing();
}

void Kelvari::CloseAdvert() {
    Sdk().presenter().Close();
}

void Kelvari::SetAdvertPresenter(std::unique_ptr<AdvertPresenter> presenter) {
    Sdk().SetPresenter(std::move(presenter));
}

bool Kelvari::IsConsentShowing() {
    return Sdk().consentShowing();
}

void Kelvari::AnswerConsent(bool granted) {
    Sdk().AnswerConsent(granted);
}

} // namespace game
