#include "content/economy/EconomyAssets.h"
#include "content/feedback/FeedbackClips.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ProgressRewardView.h"

namespace content::screens {

namespace {

constexpr glm::vec2 CARD_SIZE{900.0f, 1180.0f};
constexpr float ICON_SIZE = 420.0f;
// The part of the skin still to earn is drawn as a dark silhouette over it.
constexpr glm::vec4 SILHOUETTE{0.12f, 0.08f, 0.30f, 0.92f};

void AddSkinIcon(engine::Transform& card, game::ProgressRewardView& view) {
    engine::Image& halo =
        AddShape(card, "Halo", {CENTER, {0.0f, 150.0f}, {520.0f, 520.0f}}, GOLD, 260.0f);
    halo.gradientBottom = ORANGE;
    engine::Transform& group = halo.transform();
    view.m_IconGroupTransform = &group;
    view.m_IconUnlock = &AddEmoji(group, "Skin", "❔", {CENTER, {}, glm::vec2(ICON_SIZE)});
    engine::Image& locked = AddEmoji(group, "Silhouette", "❔", {CENTER, {}, glm::vec2(ICON_SIZE)});
    locked.color = SILHOUETTE;
    locked.type = engine::Image::Type::Filled;
    locked.fillMethod = engine::Image::FillMethod::Vertical;
    locked.fillOrigin = engine::Image::Top;
    view.m_IconLock = &locked;
    view.m_Fill = &locked;
    engine::GameObject& shine =
        AddEmoji(card, "Sparkles", "✨", {CENTER, {250.0f, 340.0f}, {160.0f, 160.0f}}).gameObject();
    shine.SetActive(false);
    view.m_ActiveOnGetReward.emplace_back(&shine);
}

void AddButtons(const ScreenBuild& build, engine::Transform& card, game::ProgressRewardView& view) {
    engine::Button& take = AddButton(card, "Take", "CLAIM",
                                     {CENTER, {0.0f, -330.0f}, {620.0f, 170.0f}}, GREEN, GREEN_LIP);
    engine::Text& label = ButtonLabel(take);
    label.rectTransform()->SetAnchoredPosition({50.0f, 4.0f});
    label.rectTransform()->SetSizeDelta({420.0f, 130.0f});
    build.Translate("completeScreen", label);
    AddEmoji(take.targetGraphic->transform(), "Video", "🎬",
             {CENTER, {-200.0f, 6.0f}, {100.0f, 100.0f}});
    view.m_RvButton = &take;
    engine::Button& decline = AddButton(card, "Decline", "NO, THANKS",
                                        {CENTER, {0.0f, -490.0f}, {420.0f, 110.0f}}, RED, RED_LIP);
    build.Translate("completeScreen", ButtonLabel(decline));
    view.m_NoThanksButton = &decline;
    take.gameObject().SetActive(false);
    decline.gameObject().SetActive(false);
}

} // namespace

void BuildProgressRewardPanel(const ScreenBuild& build) {
    engine::RectTransform& panel = AddFullPanel(build.root, "ProgressReward");
    auto& group = *panel.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    AddBackdrop(panel.transform(), DIM);
    engine::RectTransform& card =
        AddCard(panel.transform(), "Card", {CENTER, {0.0f, 20.0f}, CARD_SIZE});
    auto& view = *panel.gameObject().AddComponent<game::ProgressRewardView>();
    view.m_ProgressRewardsScriptable = economy::SkinTrack();
    view.m_TmpTitle = &AddLabel(card.transform(), "Title", "NEW SKIN",
                                {TOP, {0.0f, -100.0f}, {820.0f, 130.0f}}, 90.0f, GOLD);
    AddSkinIcon(card.transform(), view);
    view.m_Text = &AddLabel(card.transform(), "Percent", "0 %",
                            {CENTER, {0.0f, -170.0f}, {500.0f, 130.0f}}, 110.0f, WHITE);
    AddButtons(build, card.transform(), view);
    const feedback::FeedbackClips& clips = feedback::Clips();
    view.m_SoundOnXpProgress._Clip = clips.pickUp;
    view.m_SoundOnXpProgress._Volume = 0.6f;
    view.m_SoundOnGetReward._Clip = clips.leaderboardPositive;
}

} // namespace content::screens
