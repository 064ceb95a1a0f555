#pragma once

#include "engine/core/Event.h"
#include "game/sdk/AdvertPresenter.h"
#include "game/sdk/AnalyticsProperties.h"
#include "game/sdk/KelvariSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct ABTestRemoteConfig;

// The publisher SDK facade: start-up event, remote flags, game reports and analytics,
// adverts, banners and the consent screen. Everything runs on the main thread.
class Kelvari {
public:
    using Subscription = engine::Event<>::Subscription;

    // Called once by the app after the World exists, before the first scene loads.
    static void Initialize(KelvariSettings settings);
    static bool IsInitialized();

    // The handler is called once when start-up has finished; at once if it already has.
    static Subscription SubscribeOnInitFinishedEvent(std::function<void()> handler);
    static void UnSubscribeOnInitFinishedEvent(Subscription subscription);

    // A complete record: the remote values, or its defaults where none could be read.
    template <class Record> static Record GetItemOrDefault();

    static void OnGameStarted(const std::string& levelNumber,
                              const AnalyticsProperties& properties = {});
    static void OnGameFinished(bool levelComplete, int score, const std::string& levelNumber,
                               const AnalyticsProperties& properties = {});
    static void TrackCustomEvent(const std::string& eventName,
                                 const AnalyticsProperties& properties, const std::string& type,
                                 const std::vector<std::string>& providers = {});
    // The level of the last game started, and how many games were ever started.
    static const std::string& CurrentLevel();
    static int GameCount();

    static void ShowBanner(const std::function<void()>& onBannerDisplayed = {});
    static void ShowGDPRBanner();
    static void ShowGDPRSettings(const std::function<void()>& onSettingsClosed = {});
    static void ShowCrossPromo(const std::function<void()>& onSuccess = {},
                               const std::function<void()>& onFailure = {});
    static void HideCrossPromo();

    static bool IsInterstitialAvailable();
    // onComplete is called once when the advert has closed, or at once when none can show.
    // The local SDK has no pacing conditions, so ignoreConditions changes nothing.
    static void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                 const std::string& placement);
    static bool IsRewardedVideoAvailable();
    // onComplete is called once: true when the video ran to its end, false otherwise.
    static void ShowRewardedVideo(std::function<void(bool watched)> onComplete,
                                  const std::string& placement);
    static bool IsAdvertShowing();
    // The advert's close button.
    static void CloseAdvert();
    static void SetAdvertPresenter(std::unique_ptr<AdvertPresenter> presenter);

    // The consent screen shows once, at the first start-up, until it is answered.
    static bool IsConsentShowing();
    static void AnswerConsent(bool granted);
};

template <> ABTestRemoteConfig Kelvari::GetItemOrDefault<ABTestRemoteConfig>();

} // namespace game
