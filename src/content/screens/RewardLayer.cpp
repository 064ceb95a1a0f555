/*
 * Builds an empty full-size layer and gives its reward animator the item and text templates, the
 * layer as default parent and a small centred panel as default origin.
 */
#include "content/economy/EconomyTemplates.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/OldGenericRewardAnimator.h"

namespace content::screens {

void BuildRewardLayer(const ScreenBuild& build) {
    engine::RectTransform& layer = AddFullPanel(build.root, "RewardLayer");
    auto& animator = *layer.gameObject().AddComponent<game::OldGenericRewardAnimator>();
    animator.references.BaseItem = economy::REWARD_ICON;
    animator.references.BaseText = economy::REWARD_TEXT;
    animator.references.DefaultLayer = &layer;
    // The origin has no image, so it marks a point without being drawn.
    animator.references.DefaultOrigin =
        &AddPanel(layer.transform(), "Origin", {CENTER, {}, {10.0f, 10.0f}});
}

} // namespace content::screens
