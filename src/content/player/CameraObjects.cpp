#include "content/player/CameraObjects.h"

#include "engine/core/World.h"

namespace content {

void AddCameraObjects(engine::World& /*world*/) {}

} // namespace content
