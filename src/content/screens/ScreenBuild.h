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
void BuildZoneBar(engine::Transform& parent);
void BuildInGameScreen(const ScreenBuild& build);
void BuildCompleteScreen(const ScreenBuild& build);
void BuildFailScreen(const ScreenBuild& build);
void BuildSettingsPanel(const ScreenBuild& build);
void BuildNoInternetPopup(const ScreenBuild& build);

} // namespace content::screens
