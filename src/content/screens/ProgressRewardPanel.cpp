/*
 * Builds the panel that shows progress towards the next skin, and fills in the fields of the view
 * component that runs it. The panel object stays active and is made invisible through its canvas
 * group, while the sparkles and the two buttons are switched off one by one. The helpers each
 * build one part of the card and store its pointers in the view. The take and decline buttons get
 * no click handler here; the view only receives pointers to them.
 */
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

constexpr glm::vec2 CARD_SIZE{900.0f, 1240.0f};
constexpr float ICON_SIZE = 400.0f;
constexpr glm::vec2 BAR_SIZE{680.0f, 84.0f};
// The part of the bar still to earn is drawn over the green, shrinking towards the right.
constexpr glm::vec4 MISSING{0.16f, 0.10f, 0.38f, 1.0f};

void AddSkinIcon(engine::Transform& card, game::ProgressRewardView& view) {
    // The corner radius of 240 is half of the 480-unit side, which makes the halo a circle. It
    // doubles as the icon's parent, so moving or scaling the group carries both.
    engine::Image& halo =
        AddShape(card, "Halo", {CENTER, {0.0f, 230.0f}, {480.0f, 480.0f}}, GOLD, 240.0f);
    halo.gradientBottom = ORANGE;
    engine::Transform& group = halo.transform();
    view.m_IconGroupTransform = &group;
    view.m_IconUnlock = &AddEmoji(group, "Skin", "❔", {CENTER, {}, glm::vec2(ICON_SIZE)});
    engine::GameObject& shine =
        AddEmoji(card, "Sparkles", "✨", {CENTER, {250.0f, 420.0f}, {160.0f, 160.0f}}).gameObject();
    // Starts hidden and goes into the view's list of objects tied to getting the reward.
    shine.SetActive(false);
    view.m_ActiveOnGetReward.emplace_back(&shine);
}

void AddBarToTheSkin(engine::Transform& card, game::ProgressRewardView& view) {
    engine::Image& earned =
        AddBar(card, "Bar", {CENTER, {-40.0f, -90.0f}, BAR_SIZE}, LIME, LIME_BOTTOM);
    earned.SetFillAmount(1.0f);
    // AddBar returns the fill, not the track, so the track is reached as its parent. The cover and
    // the percent label then become siblings of the green, added after it.
    engine::Transform& track = *earned.transform().parent();
    engine::Image& missing =
        AddShape(track, "Missing", {}, MISSING, BAR_SIZE.y * 0.5f);
    // The same 6-unit inset AddBar gives its fill; a different one would let green show around the
    // cover or hide the track's rim.
    missing.rectTransform()->Stretch({6.0f, 6.0f}, {-6.0f, -6.0f});
    missing.type = engine::Image::Type::Filled;
    missing.fillMethod = engine::Image::FillMethod::Horizontal;
    missing.fillOrigin = engine::Image::Right;
    view.m_Fill = &missing;
    view.m_Text =
        &AddLabel(track, "Percent", "0 %", {CENTER, {}, BAR_SIZE}, 64.0f, WHITE);
    // The bar is 680 wide around x -40 and so ends at 300. The goal disc reaches from 270 to 420,
    // overlapping that end by 30 units while staying inside the card's half width of 450.
    engine::Image& goal =
        AddShape(card, "Goal", {CENTER, {345.0f, -90.0f}, {150.0f, 150.0f}}, CARD_EDGE, 75.0f);
    view.m_IconLock = &AddEmoji(goal.transform(), "Skin", "❔", {CENTER, {}, {110.0f, 110.0f}});
    AddEmoji(goal.transform(), "Lock", "🔒", {CENTER, {48.0f, -48.0f}, {64.0f, 64.0f}});
}

void AddButtons(const ScreenBuild& build, engine::Transform& card, game::ProgressRewardView& view) {
    engine::Button& take = AddButton(card, "Take", "CLAIM",
                                     {CENTER, {0.0f, -290.0f}, {620.0f, 170.0f}}, GREEN, GREEN_LIP);
    engine::Text& label = ButtonLabel(take);
    label.rectTransform()->SetAnchoredPosition({50.0f, 4.0f});
    label.rectTransform()->SetSizeDelta({420.0f, 130.0f});
    build.Translate("completeScreen", label);
    AddEmoji(take.targetGraphic->transform(), "Video", "🎬",
             {CENTER, {-200.0f, 6.0f}, {100.0f, 100.0f}});
    view.m_RvButton = &take;
    engine::Button& decline = AddButton(card, "Decline", "NO, THANKS",
                                        {CENTER, {0.0f, -470.0f}, {420.0f, 110.0f}}, RED, RED_LIP);
    build.Translate("completeScreen", ButtonLabel(decline));
    view.m_NoThanksButton = &decline;
    take.gameObject().SetActive(false);
    decline.gameObject().SetActive(false);
}

} // namespace

void BuildProgressRewardPanel(const ScreenBuild& build) {
    engine::RectTransform& panel = AddFullPanel(build.root, "ProgressReward");
    auto& group = *panel.gameObject().AddComponent<engine::CanvasGroup>();
    // All three settings are needed: alpha alone would leave an unseen panel whose backdrop still
    // takes presses meant for the screens below.
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    AddBackdrop(panel.transform(), DIM);
    engine::RectTransform& card =
        AddCard(panel.transform(), "Card", {CENTER, {0.0f, 20.0f}, CARD_SIZE});
    auto& view = *panel.gameObject().AddComponent<game::ProgressRewardView>();
    view.m_ProgressRewardsScriptable = economy::SkinTrack();
    view.m_TmpTitle = &AddLabel(card.transform(), "Title", "NEW SKIN",
                                {TOP, {0.0f, -95.0f}, {820.0f, 130.0f}}, 90.0f, GOLD);
    AddSkinIcon(card.transform(), view);
    AddBarToTheSkin(card.transform(), view);
    AddButtons(build, card.transform(), view);
    const feedback::FeedbackClips& clips = feedback::Clips();
    view.m_SoundOnXpProgress._Clip = clips.pickUp;
    view.m_SoundOnXpProgress._Volume = 0.6f;
    view.m_SoundOnGetReward._Clip = clips.leaderboardPositive;
}

} // namespace content::screens
