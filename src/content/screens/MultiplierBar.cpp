/*
 * Builds the multiplier offer on the ending screen: coloured zones laid along a curve, an arrow
 * above them, a claim button and a skip button. The curve comes from the control points a, b and c
 * of the MultiplierRVScript, so that component is added first and the zones are placed from its
 * values. The pieces are then stored in the script, which receives the taps. Two callbacks let it
 * start a coin burst and ask how many coins of that burst remain.
 */
#include "content/screens/MultiplierBar.h"

#include "content/economy/EconomyTemplates.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/economy/CoinAnimScript.h"
#include "game/economy/OldGenericRewardAnimator.h"
#include "game/finish/MultiplierRVScript.h"
#include "game/system/BackHandler.h"

#include <array>
#include <memory>
#include <string>

namespace content::screens {

namespace {

// Half the bar's width: the outer zones end here, and the panel is made 2 * 340 = 680 wide from
// the same value.
constexpr float BAR_EDGE = 340.0f;
constexpr float SEGMENT_HEIGHT = 110.0f;
// The zones sit this far under the arrow's path.
constexpr float SEGMENT_DROP = 75.0f;
constexpr float SEGMENT_GAP = 6.0f;
// The zone edges are fixed in the bar's own units; the whole bar is drawn larger.
constexpr float BAR_SCALE = 1.3f;

// One stretch of the bar, in its unscaled units with 0 in the middle. Neighbours share an edge, so
// the table covers -340 to 340 without holes, and the multipliers mirror around the centre.
struct Zone {
    float left;
    float right;
    int multiplier;
};

// Left to right, with the edges the offer reads the arrow against.
constexpr std::array<Zone, 7> ZONES{{{-BAR_EDGE, -245.0f, 2},
                                     {-245.0f, -163.0f, 3},
                                     {-163.0f, -64.0f, 4},
                                     {-64.0f, 64.0f, 5},
                                     {64.0f, 163.0f, 4},
                                     {163.0f, 245.0f, 3},
                                     {245.0f, BAR_EDGE, 2}}};

// The default covers the 2x zones and would also give a new multiplier the same blue, so a new
// value needs a case of its own to stand out.
glm::vec4 FaceOf(const int multiplier) {
    switch (multiplier) {
    case 5:
        return RED;
    case 4:
        return ORANGE;
    case 3:
        return GREEN;
    default:
        return BLUE;
    }
}

// Where the arrow's path is at `x`, as a fraction from the first control point to the last.
float PathFraction(const game::MultiplierRVScript& offer, const float x) {
    // This needs a.x and c.x to differ. With a.x at -300 and c.x at 300, an x of 0 gives 300 / 600
    // = 0.5. The clamp keeps a zone whose middle lies beyond an end point on the curve.
    return glm::clamp((x - offer.a.x) / (offer.c.x - offer.a.x), 0.0f, 1.0f);
}

// A quadratic Bezier curve, found by blending a to b and b to c and then blending the two results.
// At t = 0 it gives a, at 1 it gives c, and at 0.5 a quarter of a, half of b and a quarter of c.
// PathFraction matches it exactly in x when b.x is midway between a.x and c.x.
glm::vec2 PathPoint(const game::MultiplierRVScript& offer, const float t) {
    const glm::vec3 point =
        glm::mix(glm::mix(offer.a, offer.b, t), glm::mix(offer.b, offer.c, t), t);
    return glm::vec2(point);
}

void AddZones(game::MultiplierRVScript& offer, engine::Transform& bar) {
    for (size_t i = 0; i < ZONES.size(); ++i) {
        const Zone& zone = ZONES[i];
        const float middle = (zone.left + zone.right) * 0.5f;
        const float t = PathFraction(offer, middle);
        // The height comes from the curve but x stays the zone's own middle, so the drawn zones
        // keep to the edges in the table even if the curve is not even in x.
        const glm::vec2 at{middle, PathPoint(offer, t).y - SEGMENT_DROP};
        const glm::vec4 face = FaceOf(zone.multiplier);
        // The gap is taken from the drawn width alone: the middle zone spans 128 units but is
        // drawn 122 wide, 3 short on each side, while its edges in the table stay at -64 and 64.
        engine::Image& segment = AddShape(
            bar, "Zone" + std::to_string(i),
            {CENTER, at, {zone.right - zone.left - SEGMENT_GAP, SEGMENT_HEIGHT}}, face, 18.0f);
        // Darkens the colour to 70 percent towards the bottom and leaves the alpha unchanged.
        segment.gradientBottom = face * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
        // The tilt runs from TILT at the start of the path through 0 in the middle to -TILT at the
        // end, so the zones fan out along the arc.
        segment.transform().SetLocalEulerAngles({0.0f, 0.0f, glm::mix(offer.TILT, -offer.TILT, t)});
        // The index is the zone's place in ZONES, so the script's texts run left to right and its
        // array needs room for as many entries as the table has.
        offer.multTexts[i] =
            &AddLabel(segment.transform(), "Label", "x" + std::to_string(zone.multiplier),
                      {CENTER, {0.0f, 0.0f}, {zone.right - zone.left, SEGMENT_HEIGHT}}, 56.0f);
    }
}

engine::RectTransform& AddArrow(engine::Transform& bar) {
    engine::Image& arrow = AddEmoji(bar, "Arrow", "👇", {CENTER, {0.0f, 77.0f}, {100.0f, 100.0f}});
    engine::RectTransform& rect = *arrow.rectTransform();
    // The fingertip is the point that rides the path.
    rect.SetPivot({0.5f, 0.1f});
    return rect;
}

// The claim: "CLAIM" with the video mark and the multiplier in play; its fourth child is
// where the paid coins fly from.
engine::Button& AddGetButton(const ScreenBuild& build, game::MultiplierRVScript& offer,
                             engine::Transform& ending) {
    engine::Button& get = AddButton(ending, "Claim", "CLAIM",
                                    {BOTTOM, {0.0f, 420.0f}, {680.0f, 200.0f}}, GREEN, GREEN_LIP);
    build.Translate("completeScreen", ButtonLabel(get));
    engine::RectTransform& label = *ButtonLabel(get).rectTransform();
    label.SetAnchoredPosition({-20.0f, 4.0f});
    label.SetSizeDelta({300.0f, 150.0f});
    AddEmoji(get.transform(), "Video", "🎬", {CENTER, {-240.0f, 8.0f}, {110.0f, 110.0f}});
    offer.currentMultText = &AddLabel(get.transform(), "Multiplier", "5x",
                                      {CENTER, {210.0f, 10.0f}, {180.0f, 130.0f}}, 96.0f, GOLD);
    // An empty marker found by its position among the children. Further children of the button
    // have to be added after it, or the coins would start from another place.
    AddPanel(get.transform(), "CoinSpot", {CENTER, {0.0f, 8.0f}, {10.0f, 10.0f}});
    get.onClick.Subscribe([&offer] { offer.Stop(); });
    offer.getBtn = &get.transform();
    return get;
}

// Taking the earnings as they are.
void AddSkipButton(const ScreenBuild& build, game::MultiplierRVScript& offer,
                   engine::Transform& ending) {
    engine::Button& skip = AddButton(
        ending, "Skip", "GET 0", {BOTTOM, {0.0f, 215.0f}, {440.0f, 130.0f}}, PURPLE, PURPLE_LIP);
    // The flow gets the label to show the earned amount, while the tap itself goes to the offer.
    build.canvas.earned = &ButtonLabel(skip);
    skip.onClick.Subscribe([&offer] { offer.OnDeclineClicked(); });
    offer.skipBtn = &skip.transform();
}

void WireCoinBurst(game::MultiplierRVScript& offer) {
    // Both callbacks share this one slot, so the count refers to the burst started last. It is
    // shared because it must outlive this function, and it holds a reference that can turn null.
    auto burst = std::make_shared<engine::Ref<game::CoinAnimScript>>();
    offer.playCoinBurst = [burst](engine::Transform& at, const int coins) {
        // Under the canvas itself, so the claim button's own pop does not scale the spread.
        engine::Transform* canvas = game::OldGenericRewardAnimator::FindRootCanvasTransform(&at);
        engine::GameObject* spawned =
            engine::Instantiate(economy::COIN_BURST, at.position(), glm::quat(1, 0, 0, 0), canvas);
        *burst = spawned != nullptr ? spawned->GetComponent<game::CoinAnimScript>() : nullptr;
        // If nothing was spawned, or it has no CoinAnimScript, the slot is null and the burst is
        // skipped.
        if (game::CoinAnimScript* anim = burst->Get()) {
            anim->PlayAnim(coins);
        }
    };
    offer.coinsInFlight = [burst] {
        // Before the first burst, or once the animation object is gone, this answers 0, so a
        // caller waiting for the coins is not held up.
        const game::CoinAnimScript* anim = burst->Get();
        return anim != nullptr ? static_cast<int>(anim->coins.size()) : 0;
    };
}

} // namespace

void BuildMultiplierBar(const ScreenBuild& build, engine::Transform& ending, engine::Text& reward) {
    engine::RectTransform& bar =
        AddPanel(ending, "MultiplierBar", {TOP, {0.0f, -1570.0f}, {2.0f * BAR_EDGE, 260.0f}});
    // Scales the children too, so the 680 wide bar is drawn 884 wide while zones and arrow keep
    // their own units. The two buttons hang on the ending and are not enlarged.
    bar.transform().SetLocalScale(glm::vec3(BAR_SCALE));
    auto& offer = *bar.gameObject().AddComponent<game::MultiplierRVScript>();
    AddZones(offer, bar.transform());
    offer.arrow = &AddArrow(bar.transform());
    offer.currentMultCoinText = &reward;
    AddGetButton(build, offer, ending);
    AddSkipButton(build, offer, ending);
    WireCoinBurst(offer);
    // The back key takes the same path as the skip button, so leaving this way also counts as
    // declining the offer.
    game::BackHandler::Attach(ending.gameObject(), [&offer] { offer.OnDeclineClicked(); });
}

} // namespace content::screens
