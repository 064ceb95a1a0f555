#pragma once

#include <string_view>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {
class CanvasScript;
class LocalizationScript;
} // namespace game

namespace content::screens {

// What every part of the main canvas is built into: the canvas root, the flow component whose
// fields the parts fill, and the localization that learns the translatable labels (if any).
struct ScreenBuild {
    engine::Transform& root;
    game::CanvasScript& canvas;
    game::LocalizationScript* localization = nullptr;

    // Hands `label` to the localization under its screen's group.
    void Translate(std::string_view group, engine::Text& label) const;
};

void BuildTopBar(const ScreenBuild& build);
void BuildMenuScreen(const ScreenBuild& build);
// The upgrade cards along the bottom of the menu.
void BuildUpgradeButtons(const ScreenBuild& build, engine::Transform& menu);
void BuildZoneBar(engine::Transform& parent);
void BuildInGameScreen(const ScreenBuild& build);
// The tap ending's gauge and finger over the in-game screen.
void BuildTapEndingOverlay(const ScreenBuild& build, engine::Transform& inGame);
void BuildCompleteScreen(const ScreenBuild& build);
void BuildFailScreen(const ScreenBuild& build);
void BuildSettingsPanel(const ScreenBuild& build);
void BuildNoInternetPopup(const ScreenBuild& build);
// The coins earned while away, offered on the menu.
void BuildOfflinePopup(const ScreenBuild& build);
// The skin track's bar after a won level.
void BuildProgressRewardPanel(const ScreenBuild& build);
// Where pooled reward icons fly over every screen.
void BuildRewardLayer(const ScreenBuild& build);

} // namespace content::screens
