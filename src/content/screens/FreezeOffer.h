#pragma once

#include "content/screens/ScreenBuild.h"

namespace content::screens {

// The in-run freeze offer: the freeze button shown while the chasing crowd is close, and the
// icy overlay shown while the crowd is frozen, wired to a FreezeRV that lives for the attempt.
void BuildFreezeOffer(const ScreenBuild& build);

} // namespace content::screens
