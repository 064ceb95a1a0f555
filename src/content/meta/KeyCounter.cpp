/*
 * Builds the run's key counter: a pill with one slot per key needed, each slot holding a darkened
 * key and a glowing one at the same spot. Both go into KeyCanvas lists in the same pass, so equal
 * indices in DisabledKeys and EnableKeys mean the same slot.
 */
#include "content/meta/MetaScreens.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/ChestRoomTuning.h"
#include "game/meta/KeyCanvas.h"

namespace content::meta {

namespace {

using namespace content::screens;

constexpr float SLOT_GAP = 110.0f;
constexpr glm::vec4 SPENT_KEY{0.12f, 0.08f, 0.28f, 0.7f};
constexpr glm::vec4 KEY_GLOW{1.0f, 0.86f, 0.3f, 0.5f};

} // namespace

void BuildKeyCounter(const ScreenBuild& build) {
    engine::RectTransform& counter =
        AddPanel(build.root, "KeyCounter", {TOP, {0.0f, -520.0f}, {400.0f, 120.0f}});
    auto& keys = *counter.gameObject().AddComponent<game::KeyCanvas>();
    engine::Image& pill =
        AddShape(counter.transform(), "Keys", {CENTER, {}, {400.0f, 120.0f}}, DARK_GLASS, 60.0f);
    keys.Root = &pill.gameObject();
    const int slots = game::ChestRoomTuning::KEYS_NEEDED_TO_OPEN;
    for (int i = 0; i < slots; ++i) {
        // Centres the row on the pill for whatever count the tuning gives: three slots would sit
        // at -110, 0 and 110, two at -55 and 55.
        const glm::vec2 at{(static_cast<float>(i) - (slots - 1) * 0.5f) * SLOT_GAP, 0.0f};
        engine::Image& spent =
            AddEmoji(pill.transform(), "Missing", "🔑", {CENTER, at, {84.0f, 84.0f}});
        spent.color = SPENT_KEY;
        keys.DisabledKeys.emplace_back(&spent.gameObject());
        engine::Image& held =
            AddShape(pill.transform(), "Held", {CENTER, at, {100.0f, 100.0f}}, KEY_GLOW, 50.0f);
        AddEmoji(held.transform(), "Key", "🔑", {CENTER, {}, {84.0f, 84.0f}});
        keys.EnableKeys.emplace_back(&held.gameObject());
    }
}

} // namespace content::meta
