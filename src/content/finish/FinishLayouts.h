#pragma once

namespace engine {
class GameObject;
}

namespace game {
class BonusScript;
}

namespace content::finish {

inline constexpr const char* PLATFORM_TEMPLATE = "BonusPlatform";

// Registers the multiplier platform template.
void RegisterFinishTemplates();
// Gives the finish object its layouts (type 0 a plain finish, type 1 the multiplier runway)
// and the marker, and hands the chest to the bonus script.
void AddFinishLayouts(engine::GameObject& finish, game::BonusScript& bonus);

} // namespace content::finish
