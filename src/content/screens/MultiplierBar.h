#pragma once

#include "content/screens/ScreenBuild.h"

namespace content::screens {

// The multiplier offer of the complete screen: seven zones on an arc with the swinging arrow,
// the claim button (a rewarded video for the zone under the arrow) and the plain take of the
// earnings, wired to the screen's MultiplierRVScript. `reward` shows what a claim would pay.
void BuildMultiplierBar(const ScreenBuild& build, engine::Transform& ending, engine::Text& reward);

} // namespace content::screens
