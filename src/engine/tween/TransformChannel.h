#pragma once

namespace engine {

// Which local part of a transform an offset tween moves.
enum class TransformChannel { Position, Rotation, Scale };

} // namespace engine
