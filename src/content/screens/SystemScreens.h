#pragma once

#include "content/screens/ScreenBuild.h"

namespace content::screens {

// The "Quit?" question over the bare menu and the pause panel over a run.
void BuildQuitPrompt(const ScreenBuild& build);
void BuildPausePanel(const ScreenBuild& build);
// The back key's reader, and what the key does on the menu (asks to quit) and during a run
// (pauses); built after the screens it reads.
void BuildBackKey(const ScreenBuild& build);

} // namespace content::screens
