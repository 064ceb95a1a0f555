/*
 * Holds the fog, ambient light and sky colours as one process-wide set of values.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

bool RenderSettings::fog = false;
glm::vec4 RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
glm::vec4 RenderSettings::ambientLight{0.42f, 0.45f, 0.52f, 1.0f};
glm::vec4 RenderSettings::skyTopColor{0.33f, 0.58f, 0.92f, 1.0f};
glm::vec4 RenderSettings::skyHorizonColor{0.78f, 0.88f, 0.97f, 1.0f};

// Repeats the initialisers above, so change both lists together; otherwise a scene after a reset
// would differ from one at startup.
void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.42f, 0.45f, 0.52f, 1.0f};
    skyTopColor = {0.33f, 0.58f, 0.92f, 1.0f};
    skyHorizonColor = {0.78f, 0.88f, 0.97f, 1.0f};
}

} // namespace engine
