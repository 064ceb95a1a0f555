#pragma once

#include "game/core/ContentCatalogue.h"

namespace content {

// Every entry of the catalogue the rules read, filled with content's own clips, bodies, shirts
// and screens.
game::ContentCatalogue MakeContentCatalogue();

} // namespace content
