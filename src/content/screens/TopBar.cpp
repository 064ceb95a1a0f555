/*
 * Hangs the coin pill straight on the canvas root, then hands its label and its icon to the canvas
 * script.
 */
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/economy/CoinHandler.h"

namespace content::screens {

// The coin balance, shown over every screen; flying coins land on its icon.
void BuildTopBar(const ScreenBuild& build) {
    engine::Image& pill = AddShape(
        build.root, "Coins", {TOP_RIGHT, {-230.0f, -120.0f}, {380.0f, 110.0f}}, DARK_GLASS, 55.0f);
    engine::Image& icon = AddEmoji(pill.transform(), "CoinIcon", "🪙",
                                   {{0.0f, 0.5f}, {56.0f, 0.0f}, {100.0f, 100.0f}});
    engine::Text& balance = AddLabel(pill.transform(), "Balance", "0",
                                     {CENTER, {40.0f, 0.0f}, {250.0f, 96.0f}}, 64.0f, WHITE);
    build.canvas.coinBalance = &balance;
    // The handler sits on the label's own object and writes to the same text the canvas script
    // holds, so both must agree on what it shows.
    balance.gameObject().AddComponent<game::CoinHandler>()->CoinText = &balance;
    build.canvas.coinIcon = icon.rectTransform();
}

} // namespace content::screens
