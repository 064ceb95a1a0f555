#pragma once

#include "content/screens/ScreenBuild.h"

namespace content::screens {

// The revive and skip-level countdown overlay, and the full-screen tap overlay.
void BuildReviveOverlay(const ScreenBuild& build);
void BuildTapTapOverlay(const ScreenBuild& build);

} // namespace content::screens
