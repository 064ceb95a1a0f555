#pragma once

#include "content/screens/ScreenBuild.h"

namespace content::screens {

// The menu's offers and notices: the gang-mode button with its pointer, and the bonus-level
// and boss-level announcements, wired to a GeneralUIScript. Built after the menu and in-game
// screens, which it places its pieces on.
void BuildMenuOverlay(const ScreenBuild& build);

} // namespace content::screens
