/*
 * Registers the builders for the economy's coins, reward labels and upgrade sparkle under the
 * names in the header. Each builder receives a root object and adds the components that make it
 * up. The coin burst instantiates the flying coin by name while it is being built, so that
 * template has to be registered before the first burst is made.
 */
#include "content/economy/EconomyTemplates.h"

#include "content/feedback/ParticleEffects.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinAnimScript.h"
#include "game/economy/ImageAnimationItem.h"
#include "game/economy/TextAnimatedItem.h"

#include <cmath>

namespace content::economy {

namespace {

constexpr float COIN_SIZE = 80.0f;
constexpr float AMOUNT_FONT = 84.0f;

// Shared by the flying coin and the reward icon. The image keeps the emoji's proportions inside
// the given size and is no raycast target, so it does not take clicks meant for the interface
// below it.
void AddEmojiImage(engine::GameObject& root, const char* emoji, const glm::vec2 size) {
    auto& rect = *root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    auto& image = *root.AddComponent<engine::Image>();
    image.sprite = engine::Sprite::Emoji(emoji);
    image.preserveAspect = true;
    image.raycastTarget = false;
}

void BuildFlyingCoin(engine::GameObject& root) {
    AddEmojiImage(root, "🪙", glm::vec2(COIN_SIZE));
}

// Out fast, then a long pull into the counter.
float GatherCurve(const float t) {
    // Cubic smoothstep for t from 0 to 1, flat at both ends: 0.25 gives about 0.16, 0.5 gives 0.5
    // and 0.75 gives about 0.84. The input is not clamped.
    return t * t * (3.0f - 2.0f * t);
}

void BuildCoinBurst(engine::GameObject& root) {
    auto& rect = *root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(glm::vec2(10.0f));
    engine::GameObject* coin =
        engine::Instantiate(FLYING_COIN, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &root.transform());
    // Without a coin the burst is still built and gets its script, only with no coin child.
    if (coin != nullptr) {
        // Puts the coin on the burst's own centre, whatever position it was instantiated at.
        coin->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    auto& burst = *root.AddComponent<game::CoinAnimScript>();
    burst.curve = GatherCurve;
}

void BuildRewardIcon(engine::GameObject& root) {
    AddEmojiImage(root, "🪙", glm::vec2(50.0f));
    root.AddComponent<game::ImageAnimationItem>();
}

void BuildRewardText(engine::GameObject& root) {
    auto& rect = *root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({400.0f, 110.0f});
    auto& label = *root.AddComponent<engine::Text>();
    label.fontSize = AMOUNT_FONT;
    label.color = screens::GOLD;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // The outline grows with the font: 84 * 0.11 is 9.24.
    label.outlineWidth = AMOUNT_FONT * 0.11f;
    label.outlineColor = screens::INK;
    label.raycastTarget = false;
    root.AddComponent<game::TextAnimatedItem>();
}

} // namespace

void RegisterEconomyTemplates() {
    engine::Templates::Register({FLYING_COIN, BuildFlyingCoin});
    engine::Templates::Register({COIN_BURST, BuildCoinBurst});
    engine::Templates::Register({REWARD_ICON, BuildRewardIcon});
    engine::Templates::Register({REWARD_TEXT, BuildRewardText});
    engine::Templates::Register(
        {UPGRADE_SPARKLE, [](engine::GameObject& root) { feedback::BuildConfettiBlast(root, 1); }});
}

} // namespace content::economy
