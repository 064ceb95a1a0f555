/*
 * Shows a reward bar gaining experience, then either offers the reward or passes control on.
 * OpenView picks the reward, fades the panel in and only then adds experience to the track; the
 * track's event comes back to OnXpAdded, which moves the bar. A step up leads to ShowButtons,
 * where a tap leads through an ad to GetReward, or to Decline; without a step up the flow goes
 * straight to Continue. Continue hands over to the callback stored by OpenView and does not close
 * the panel itself, which takes a call to HideView.
 */
#include "game/economy/ProgressRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CanvasScript.h"
#include "game/economy/ProgressRewards.h"
#include "game/economy/Rewards.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundManager.h"
#include "game/sdk/Kelvari.h"

#include <cmath>
#include <glm/glm.hpp>

namespace game {

namespace {

constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_STRENGTH = 0.5f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.0f;
constexpr float LOW_PITCH = 0.75f;
constexpr float HIGH_PITCH = 0.5f;

void SetIcon(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* target = image.Get()) {
        target->sprite = sprite;
    }
}

} // namespace

std::string ProgressRewardView::PercentText(const float fillAmount) {
    return std::to_string(static_cast<int>(std::floor((1.0f - fillAmount) * 100.0f))) + " %";
}

void ProgressRewardView::Awake() {
    Instance = this;
    // Set once and routed through the live view, so a scene without one falls back.
    ScreenFlowHooks& hooks = CanvasScript::hooks;
    if (!hooks.openProgressReward) {
        hooks.openProgressReward = [](const float fade, std::function<void()> onContinue) {
            return Instance != nullptr && Instance->OpenView(fade, std::move(onContinue), {});
        };
    }
    if (!hooks.hideProgressReward) {
        hooks.hideProgressReward = [](const float duration, std::function<void()> onHidden) {
            if (Instance != nullptr) {
                Instance->HideView(duration, std::move(onHidden));
            } else if (onHidden) {
                // With no live view there is nothing to fade, but the caller still gets its
                // callback and can move on.
                onHidden();
            }
        };
    }
}

void ProgressRewardView::Start() {
    Init();
}

void ProgressRewardView::OnDestroy() {
    if (m_ProgressRewardsScriptable && xpSubscription_) {
        m_ProgressRewardsScriptable->OnAddXp.Unsubscribe(xpSubscription_);
    }
    // A newer view may already have replaced this one in Awake, and its registration must stay.
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Called from both Start and OpenView, since the panel can be opened before its Start has run.
// IsInit keeps the second call from subscribing again, which would handle each tap and each
// experience event twice.
void ProgressRewardView::Init() {
    if (IsInit) {
        return;
    }
    IsInit = true;
    if (m_ProgressRewardsScriptable) {
        xpSubscription_ = m_ProgressRewardsScriptable->OnAddXp.Subscribe(
            [this](float, float, float, float, const bool stepUp) { OnXpAdded(stepUp); });
    }
    if (engine::Button* take = m_RvButton.Get()) {
        take->onClick.Subscribe([this] {
            if (ShowAds) {
                ShowAds();
            }
        });
    }
    if (engine::Button* decline = m_NoThanksButton.Get()) {
        decline->onClick.Subscribe([this] { Decline(); });
    }
}

// Finds the group on first use and adds one when the object has none, so callers use the result
// without a null check.
engine::CanvasGroup* ProgressRewardView::Group() {
    if (!m_CanvasGroup) {
        m_CanvasGroup = GetComponent<engine::CanvasGroup>();
        if (!m_CanvasGroup) {
            m_CanvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
        }
    }
    return m_CanvasGroup.Get();
}

float ProgressRewardView::InvertedNormalizeFill() const {
    return m_ProgressRewardsScriptable
               ? 1.0f - m_ProgressRewardsScriptable->NormalizedXpCurrentAmount()
               : 1.0f;
}

void ProgressRewardView::ShowFill(const float fillAmount) {
    if (engine::Image* fill = m_Fill.Get()) {
        fill->SetFillAmount(fillAmount);
    }
    if (engine::Text* label = m_Text.Get()) {
        label->SetText(PercentText(fillAmount));
    }
}

bool ProgressRewardView::OpenView(const float duration, std::function<void()> onContinue,
                                  std::function<void()> callback) {
    Init();
    ProgressRewards* track = m_ProgressRewardsScriptable.get();
    if (track == nullptr || !track->IsRewardsAvailable()) {
        return false;
    }
    gameObject().SetActive(true);
    OnContinue = std::move(onContinue);
    SetButtonsShown(false);
    // Taken before AddXp runs, because a step up moves the track on to its next reward. GetReward
    // later grants this stored one, whose icon is on the panel.
    m_Rewards = track->GetStepedReward();
    const engine::Sprite icon = m_Rewards != nullptr ? m_Rewards->Icon() : engine::Sprite();
    SetIcon(m_IconLock, icon);
    SetIcon(m_IconUnlock, icon);
    ShowFill(InvertedNormalizeFill());
    engine::CanvasGroup* group = Group();
    group->blocksRaycasts = true;
    group->interactable = true;
    // A negative duration selects m_ShowDuration. Experience is added once the fade is done, so
    // the bar moves in full view.
    engine::Tween::Fade(*group, 1.0f, duration < 0.0f ? m_ShowDuration : duration)
        ->OnComplete([this, callback] {
            if (m_ProgressRewardsScriptable) {
                m_ProgressRewardsScriptable->AddXp(XP_PER_SHOWING);
            }
            if (callback) {
                callback();
            }
        });
    return true;
}

void ProgressRewardView::HideView(const float duration, std::function<void()> callback) {
    engine::CanvasGroup* group = Group();
    // The buttons stop reacting at once, but the panel goes on catching taps until the fade ends,
    // so that none reaches what lies beneath it. OpenView switches both back on.
    group->interactable = false;
    engine::Tween::Fade(*group, 0.0f, duration < 0.0f ? m_HideDuration : duration)
        ->OnComplete([this, callback] {
            if (engine::CanvasGroup* faded = m_CanvasGroup.Get()) {
                faded->blocksRaycasts = false;
            }
            if (callback) {
                callback();
            }
        });
}

void ProgressRewardView::OnXpAdded(const bool stepUp) {
    engine::Image* fill = m_Fill.Get();
    if (fill == nullptr) {
        return;
    }
    // On a step up the track has already stored the remainder and moved on. With 2 of 3 points
    // stored and 1 added, the stored amount is now 0 and InvertedNormalizeFill would give 1, an
    // empty bar; the target 0 fills it to the end instead.
    const float target = stepUp ? 0.0f : InvertedNormalizeFill();
    const engine::Ref<engine::Image> fillRef = fill;
    engine::Tween::FillAmount(*fill, target, FILL_SECONDS)
        ->OnUpdate([this, fillRef] {
            if (fillRef) {
                PlayFillSound(fillRef->fillAmount());
                ShowFill(fillRef->fillAmount());
            }
        })
        ->OnComplete([this, stepUp] {
            engine::Tween::DelayedCall(*this, AFTER_FILL_SECONDS, [this, stepUp] {
                if (stepUp) {
                    ShowButtons();
                } else {
                    Continue();
                }
            });
        });
}

// Called on each update of the fill tween, but plays at most once per m_EffectTimer seconds. The
// negative start value of lastFillSound_ lets the first sound through, and unscaled time keeps the
// spacing when the game's time scale changes.
void ProgressRewardView::PlayFillSound(const float fillAmount) {
    const float now = engine::Time::unscaledTime();
    if (lastFillSound_ >= 0.0f && now - lastFillSound_ <= m_EffectTimer) {
        return;
    }
    lastFillSound_ = now;
    SoundInfo sound = m_SoundOnXpProgress;
    // The pitch climbs as the missing part shrinks: 0.5 for an empty bar, 0.625 at half, 0.75 for
    // a full one. It is set on a copy, so the configured sound keeps its own range.
    const float pitch = glm::mix(LOW_PITCH, HIGH_PITCH, fillAmount);
    sound.m_PitchMinMax = {pitch, pitch};
    SoundManager::PlaySfx(sound, transform().position());
}

void ProgressRewardView::SetButtonsShown(const bool shown) {
    for (const engine::Ref<engine::Button>& button : {m_RvButton, m_NoThanksButton}) {
        if (engine::Button* target = button.Get()) {
            target->gameObject().SetActive(shown);
        }
    }
}

void ProgressRewardView::ShowButtons() {
    // An ad can finish after this view is gone, so the callbacks hold a Ref and look the view up
    // again instead of capturing a raw pointer.
    const engine::Ref<ProgressRewardView> self = this;
    if (Kelvari::IsRewardedVideoAvailable()) {
        ShowAds = [self] {
            Kelvari::ShowRewardedVideo(
                [self](const bool completed) {
                    if (ProgressRewardView* view = self.Get()) {
                        view->GetRewardRv(completed);
                    }
                },
                PLACEMENT);
        };
    } else if (Kelvari::IsInterstitialAvailable()) {
        // The interstitial's callback carries no completion flag, so it grants the reward
        // outright.
        ShowAds = [self] {
            Kelvari::ShowInterstitial(
                [self] {
                    if (ProgressRewardView* view = self.Get()) {
                        view->GetReward();
                    }
                },
                false, PLACEMENT);
        };
    }
    if (engine::Button* take = m_RvButton.Get()) {
        take->interactable = static_cast<bool>(ShowAds);
    }
    SetButtonsShown(true);
}

void ProgressRewardView::GetRewardRv(const bool completed) {
    if (completed) {
        GetReward();
        return;
    }
    // An uncompleted video grants nothing: the panel fades out first and the flow continues after
    // the fade.
    HideView(DECLINED_HIDE_SECONDS, [this] { Continue(); });
}

void ProgressRewardView::GetReward() {
    Haptics::HapticVibrate(1);
    SoundManager::PlaySfx(m_SoundOnGetReward, transform().position());
    if (m_Rewards != nullptr) {
        m_Rewards->GetReward();
    }
    if (engine::Transform* icons = m_IconGroupTransform.Get()) {
        engine::Tween::ShakeScale(*icons, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                  SHAKE_RANDOMNESS, true);
    }
    if (engine::Text* title = m_TmpTitle.Get(); title != nullptr && m_Rewards != nullptr) {
        title->SetText(m_Rewards->RewardName() + UNLOCKED_SUFFIX);
    }
    for (const auto& object : m_ActiveOnGetReward) {
        if (engine::GameObject* target = object.Get()) {
            target->SetActive(true);
        }
    }
    SetButtonsShown(false);
    engine::Tween::DelayedCall(*this, CONTINUE_AFTER_REWARD, [this] { Continue(); });
}

void ProgressRewardView::Decline() {
    SetButtonsShown(false);
    Continue();
}

void ProgressRewardView::Continue() {
    // Once per showing: a second tap or a late callback must not open the chest room twice.
    std::function<void()> onContinue = std::move(OnContinue);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    // Doing this before the call also lets the callback open the view again without its new
    // OnContinue being wiped.
    OnContinue = nullptr;
    if (onContinue) {
        onContinue();
    }
}

} // namespace game
