#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine {

class Graphic;

// A graphic as the canvas found it this frame, with what the objects above it decide. The
// handle reads empty if the graphic is destroyed before the next update.
struct CanvasItem {
    Ref<Graphic> graphic;
    float groupAlpha = 1.0f;
    bool blocksRaycasts = true;
    // Screen pixels; empty for no clipping.
    std::optional<Rect> clip;
};

} // namespace engine
