/*
 * Shows one upgrade and sells its next level for coins or for a rewarded video. Start subscribes
 * Refresh to the config's value event and the manager's money event, so a purchase redraws the
 * button through those events and not by a direct call. Refresh decides between the coin and video
 * views, and OnButtonClicked asks IsRVLevel again to choose the matching purchase. The buttons
 * share the static _currentRVButton, a slot held by the one that has the video offer until its
 * video is completed.
 */
#include "game/economy/IncrementalButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalManager.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/LocalizationScript.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"

#include <cstdio>

namespace game {

namespace {

void SetTexts(const std::vector<engine::Ref<engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        if (engine::Text* target = label.Get()) {
            target->SetText(text);
        }
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

} // namespace

std::string IncrementalButton::FormatValue(const float value) {
    char text[32];
    // A value of 1.1 prints as "1.1" and 2.0 as "2"; seven significant digits hide the float's
    // rounding error.
    std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(value));
    return text;
}

void IncrementalButton::Start() {
    if (!RemoteConfigsLoader::ABTestRemoteConfig.Incremental || !Config) {
        gameObject().SetActive(false);
        return;
    }
    const int level = GCM::cl();
    // Returns before subscribing, so a button hidden for its level never refreshes or reacts to
    // presses.
    if (level < InitialLevel) {
        Hide();
        return;
    }
    // Bounces only on the level where the upgrade first appears, and the endless loop runs until
    // the first press kills it.
    if (level == InitialLevel) {
        BounceTween = engine::Tween::Scale(transform(), BOUNCE_SCALE, BOUNCE_SECONDS)
                          ->SetEase(engine::Ease::InQuad)
                          ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    valueSubscription_ = Config->OnValueChanged.Subscribe([this] { Refresh(); });
    if (IncrementalManager* manager = IncrementalManager::Instance()) {
        moneySubscription_ = manager->OnMoneyChanged.Subscribe([this] { Refresh(); });
    }
    if (engine::Button* button = Button.Get()) {
        button->onClick.Subscribe([this] { OnButtonClicked(); });
    }
    Refresh();
    SetTexts(Title, Config->ID);
    // The title is written after the screens were translated; translate it again.
    if (LocalizationScript* localization = LocalizationScript::Instance) {
        if (auto* titles = localization->GroupNamed(LOCALIZATION_GROUP)) {
            localization->LocalizeArray(*titles);
        }
    }
    for (const auto& icon : Icon) {
        if (engine::Image* image = icon.Get()) {
            image->sprite = Config->Icon;
        }
    }
}

// Makes the button invisible and untouchable through its canvas group while the object itself
// stays active.
void IncrementalButton::Hide() {
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void IncrementalButton::Update() {
    // Availability is polled each frame because a video can become ready or run out without either
    // subscribed event being raised.
    if (_inRVState) {
        ShowVideoAvailability();
    }
}

void IncrementalButton::OnDestroy() {
    // The config is shared between scenes and outlives this button, so a handler left behind would
    // call into a destroyed object.
    if (Config && valueSubscription_) {
        Config->OnValueChanged.Unsubscribe(valueSubscription_);
    }
    if (IncrementalManager* manager = IncrementalManager::Instance();
        manager != nullptr && moneySubscription_) {
        manager->OnMoneyChanged.Unsubscribe(moneySubscription_);
    }
}

void IncrementalButton::Refresh() {
    if (!Config) {
        return;
    }
    SetTexts(CurrentValue, FormatValue(Config->Evaluate(0)));
    // At the top level there is no next value to show. With a MaxLevel of 10 that is level 9.
    SetTexts(NextValue, Config->MaxLevel() == Config->CurrentLevel() + 1
                            ? std::string()
                            : "> " + FormatValue(Config->Evaluate(1)));
    const int cost = Config->UpgradeCost();
    SetTexts(Cost, cost <= 0 ? std::string("MAX") : std::to_string(cost));
    _inRVState = IsRVLevel();
    if (_inRVState) {
        // Claims the shared slot. From here on IsRVLevel answers true for this button through its
        // last line and false for the others.
        _currentRVButton = this;
    }
    SetShown(RVDock, _inRVState);
    SetShown(NonRVDock, !_inRVState);
    if (_inRVState) {
        SetShown(LockedView, false);
        ShowVideoAvailability();
    } else {
        ShowLockedState(Config->CanUpgrade());
    }
}

void IncrementalButton::ShowLockedState(const bool canUpgrade) {
    if (engine::Button* button = Button.Get()) {
        button->interactable = canUpgrade;
    }
    SetShown(LockedView, !canUpgrade);
    SetShown(NotInLockedDock, canUpgrade);
}

void IncrementalButton::ShowVideoAvailability() {
    const bool available = Kelvari::IsRewardedVideoAvailable();
    if (engine::Button* button = Button.Get()) {
        // Undoes a false left by ShowLockedState: the coin balance does not matter for a video
        // level.
        button->interactable = true;
    }
    SetShown(NotInLockedDock, available);
}

bool IncrementalButton::IsRVLevel() const {
    if (!Config) {
        return false;
    }
    const int level = Config->CurrentLevel();
    // With a MaxLevel of 10, levels 3 and 6 qualify; 9 is also a multiple of three but is the top
    // level, so the last comparison rules it out. The slot must be free, so the first button to
    // refresh at such a level gets the offer.
    if (AllowRV && level > 0 && level % RV_LEVEL_STEP == 0 && level < Config->MaxLevel() - 1 &&
        !_currentRVButton) {
        return true;
    }
    return _currentRVButton.Get() == this;
}

void IncrementalButton::OnButtonClicked() {
    if (BounceTween) {
        BounceTween->Kill();
        // The tween may be killed in mid-bounce, which would leave the button slightly enlarged.
        transform().SetLocalScale(glm::vec3(1.0f));
        BounceTween = nullptr;
    }
    FX::Play(&FX::leaderboardPositive);
    if (Config && Config->Sound && FX::Instance != nullptr) {
        FX::Instance->mainSource.Play(Config->Sound);
    }
    SpawnUpgradeFX();
    if (IsRVLevel()) {
        RVBuy();
    } else {
        NormalBuy();
    }
}

void IncrementalButton::SpawnUpgradeFX() const {
    if (UpgradeFX.empty() || PlayerScript::t == nullptr) {
        return;
    }
    if (engine::GameObject* fx = engine::Instantiate(
            UpgradeFX, PlayerScript::t->position(), PlayerScript::t->rotation(), PlayerScript::t)) {
        engine::Destroy(fx, UPGRADE_FX_SECONDS);
    }
}

void IncrementalButton::NormalBuy() {
    if (!Config || !Config->CanUpgrade()) {
        return;
    }
    // Read before Upgrade, which raises the level and with it the price.
    const int cost = Config->UpgradeCost();
    if (IncrementalManager* manager = IncrementalManager::Instance()) {
        manager->UseMoney(cost);
    } else if (GCM::Instance != nullptr) {
        GCM::Instance->SpendCoins(cost);
    }
    Config->Upgrade();
    Haptics::HapticVibrate(1);
}

void IncrementalButton::RVBuy() {
    if (!Config || !Kelvari::IsRewardedVideoAvailable()) {
        return;
    }
    // The reference lets the callback find out whether the button still exists when the video
    // ends.
    engine::Ref<IncrementalButton> self = this;
    Kelvari::ShowRewardedVideo(
        [self](const bool success) {
            if (IncrementalButton* button = self.Get()) {
                button->OnRVDone(success);
            }
        },
        RV_PLACEMENT + Config->ID);
}

void IncrementalButton::OnRVDone(const bool success) {
    if (!success || !Config) {
        return;
    }
    // Freed before Upgrade, because Upgrade raises OnValueChanged and so runs Refresh. Going from
    // level 3 to 4 with the slot still held, the button would keep the video view instead of
    // returning to coins.
    _currentRVButton = nullptr;
    Config->Upgrade();
    Haptics::HapticVibrate(1);
}

void IncrementalButton::SetToArray() {
    if (Config) {
        Config->SetToArray();
    }
}

} // namespace game
