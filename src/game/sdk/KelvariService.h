#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "game/sdk/AdvertPresenter.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/KelvariSettings.h"

#include <memory>
#include <string>

namespace game {

// The state of the local publisher SDK, owned by the World: the start-up countdown, the
// advert on screen, the consent screen and the analytics file. Reached through Kelvari.
class KelvariService : public engine::Service {
public:
    KelvariService();

    void Configure(KelvariSettings settings);
    const KelvariSettings& settings() const { return settings_; }

    void OnFrame(engine::FramePhase phase) override;

    bool initialized() const { return initialized_; }
    engine::Event<>& initFinished() { return initFinished_; }

    AdvertPresenter& presenter() { return *presenter_; }
    void SetPresenter(std::unique_ptr<AdvertPresenter> presenter);

    AnalyticsLog& analytics() { return analytics_; }
    const std::string& currentLevel() const { return currentLevel_; }
    void SetCurrentLevel(std::string level) { currentLevel_ = std::move(level); }

    bool consentShowing() const { return consentShowing_; }
    // Remembered in the store, so the screen never shows again.
    void AnswerConsent(bool granted);

private:
    void FinishInitialization();

    KelvariSettings settings_;
    double startedAt_ = 0.0;
    bool initialized_ = false;
    engine::Event<> initFinished_;
    std::unique_ptr<AdvertPresenter> presenter_;
    AnalyticsLog analytics_;
    std::string currentLevel_;
    bool consentShowing_ = false;
};

} // namespace game
