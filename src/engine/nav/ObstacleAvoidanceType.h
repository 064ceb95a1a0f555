#pragma once

namespace engine {

// How hard an agent looks for a way around other agents: more samples cost more time.
enum class ObstacleAvoidanceType { None, Low, Medium, Good, High };

} // namespace engine
