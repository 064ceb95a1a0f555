#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/feedback/SoundInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class ProgressRewards;
class Rewards;

// The panel after a won level: a bar that fills one point per level towards a skin, then a
// take button (behind a video, or an interstitial when no video is ready) and a decline.
class ProgressRewardView : public engine::Component {
public:
    inline static ProgressRewardView* Instance = nullptr;

    static constexpr const char* PLACEMENT = "ProgressReward";
    static constexpr const char* UNLOCKED_SUFFIX = " skin unlocked!";
    static constexpr float FILL_SECONDS = 0.5f;
    static constexpr float AFTER_FILL_SECONDS = 0.5f;
    static constexpr float DECLINED_HIDE_SECONDS = 0.25f;
    static constexpr float CONTINUE_AFTER_REWARD = 1.0f;
    static constexpr float XP_PER_SHOWING = 1.0f;

    std::shared_ptr<ProgressRewards> m_ProgressRewardsScriptable;
    engine::Ref<engine::Transform> m_IconGroupTransform;
    // Shows the part of the bar still missing.
    engine::Ref<engine::Image> m_Fill;
    engine::Ref<engine::Image> m_IconLock;
    engine::Ref<engine::Image> m_IconUnlock;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Text> m_TmpTitle;
    engine::Ref<engine::Button> m_RvButton;
    engine::Ref<engine::Button> m_NoThanksButton;
    float m_ShowDuration = 0.25f;
    float m_HideDuration = 0.25f;
    std::vector<engine::Ref<engine::GameObject>> m_ActiveOnGetReward;
    SoundInfo m_SoundOnGetReward;
    SoundInfo m_SoundOnXpProgress;
    float m_EffectTimer = 0.1f;
    Rewards* m_Rewards = nullptr;
    std::function<void()> ShowAds;
    std::function<void()> OnContinue;
    bool IsInit = false;

    static std::string PercentText(float fillAmount);

    // False, showing nothing, when no reward of the track can be collected.
    bool OpenView(float duration, std::function<void()> onContinue, std::function<void()> callback);
    void HideView(float duration, std::function<void()> callback);
    float InvertedNormalizeFill() const;
    void ShowButtons();
    void GetRewardRv(bool completed);
    void GetReward();
    void Decline();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void Continue();
    void OnXpAdded(bool stepUp);
    void PlayFillSound(float fillAmount);
    void ShowFill(float fillAmount);
    void SetButtonsShown(bool shown);
    engine::CanvasGroup* Group();

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Event<float, float, float, float, bool>::Subscription xpSubscription_;
    float lastFillSound_ = -1.0f;
};

} // namespace game
