/*
 * Drives the SDK's start-up countdown, consent flag and advert from the input phase of the frame.
 * Configure stores the settings and restarts the countdown; OnFrame compares the clock with it and
 * calls FinishInitialization once, which raises the consent flag if no answer is stored and then
 * runs the waiting handlers. The presenter advances from the same OnFrame, whether or not start-up
 * has finished.
 */
#include "game/sdk/KelvariService.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/sdk/TimedAdvertPresenter.h"

#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
constexpr const char* CONSENT_KEY = "KelvariConsent";
// Frame times summed as floats fall a hair short of a round number of seconds.
constexpr double COUNTDOWN_TOLERANCE = 1e-4;

} // namespace

KelvariService::KelvariService()
    : startedAt_(engine::Time::unscaledTimeAsDouble()),
      presenter_(std::make_unique<TimedAdvertPresenter>()),
      analytics_(engine::DataDirectory() / ANALYTICS_FILE) {}

void KelvariService::Configure(KelvariSettings settings) {
    settings_ = std::move(settings);
    analytics_ = AnalyticsLog(engine::DataDirectory(settings_.dataDirectory) / ANALYTICS_FILE);
    if (initialized_) {
        spdlog::warn("sdk: configured again after start-up; the new settings apply from now");
        return;
    }
    startedAt_ = engine::Time::unscaledTimeAsDouble();
    if (settings_.initDelay <= 0.0f) {
        FinishInitialization();
    }
}

void KelvariService::OnFrame(engine::FramePhase phase) {
    if (phase != engine::FramePhase::Input) {
        return;
    }
    // With a delay of 0.3 the countdown ends from about 0.2999 elapsed seconds on, so a sum a hair
    // short does not cost another frame.
    if (!initialized_ && engine::Time::unscaledTimeAsDouble() - startedAt_ >=
                             settings_.initDelay - COUNTDOWN_TOLERANCE) {
        FinishInitialization();
    }
    presenter_->Advance();
}

void KelvariService::SetPresenter(std::unique_ptr<AdvertPresenter> presenter) {
    if (!presenter) {
        spdlog::error("sdk: an empty advert presenter was given; keeping the current one");
        return;
    }
    // The assignment below destroys the old presenter, so its advert is closed first.
    if (presenter_->IsShowing()) {
        presenter_->Close();
    }
    presenter_ = std::move(presenter);
}

void KelvariService::AnswerConsent(bool granted) {
    engine::PlayerPrefs::SetInt(CONSENT_KEY, granted ? 1 : 0);
    consentShowing_ = false;
    spdlog::info("sdk: consent {}", granted ? "granted" : "declined");
}

void KelvariService::FinishInitialization() {
    // Set before the handlers run, so one that asks initialized() gets true.
    initialized_ = true;
    // A refusal is stored as 0 but its key exists, so declining counts as an answer too.
    consentShowing_ = !engine::PlayerPrefs::HasKey(CONSENT_KEY);
    spdlog::info("sdk: initialised{}", consentShowing_ ? "; consent screen showing" : "");
    // Each handler is called once; later subscribers are called at once instead.
    initFinished_.Invoke();
    initFinished_.Clear();
}

} // namespace game
