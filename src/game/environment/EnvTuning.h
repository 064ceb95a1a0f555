#pragma once

namespace game {

// Five levels per environment, cycling through the bases.
inline constexpr int LEVELS_PER_ENVIRONMENT = 5;
// The two environments the enemy-variety flag swaps.
inline constexpr int SWAPPED_ENVIRONMENT_A = 1;
inline constexpr int SWAPPED_ENVIRONMENT_B = 4;

inline constexpr int MAX_LAYER_PLACEMENTS = 1000;
// Mixes the run's seed with the level index into the scenery's own seed.
inline constexpr unsigned SEED_MIX = 2654435761u;
// Scenery runs on past the finish, under the bonus flight and its camera.
inline constexpr float SCENERY_PAST_LENGTH = 500.0f;

inline constexpr float SKYSCRAPER_INTERVAL = 100.0f;
inline constexpr float FENCE_FIRST_Z = -25.0f;
inline constexpr float FENCE_STEP = 10.0f;
inline constexpr int MAX_FENCES = 200;

inline constexpr float GARAGE_CAR_CHANCE = 0.5f;
inline constexpr float GARAGE_CAR_DROP = 1.0f;
inline constexpr float SUBURB_TREE_ROWS[] = {22.5f, 58.5f, 94.5f, 130.5f};

inline constexpr float TRAFFIC_LANE_X = 8.0f;
inline constexpr float TRAFFIC_Y = -5.0f;
inline constexpr float TRAFFIC_FIRST_Z = -10.0f;
inline constexpr float TRAFFIC_GAP_MIN = 30.0f;
inline constexpr float TRAFFIC_GAP_MAX = 60.0f;
// A fixed step per frame, not scaled by the frame time.
inline constexpr float TRAFFIC_STEP = 0.2f;

} // namespace game
