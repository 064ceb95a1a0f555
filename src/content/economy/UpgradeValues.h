#pragma once

#include "game/economy/KeyCurve.h"

#include <array>

// The upgrades' prices and values, and the skin track's steps.
namespace content::economy::values {

// Levels 0..29. A level early on pays a few dozen coins, so the first levels cost about one
// won level each and the last ones a good many; the curve bends up, never down.
inline const game::KeyCurve PRICE_CURVE{{{0.0f, 40.0f},
                                         {4.0f, 90.0f},
                                         {9.0f, 200.0f},
                                         {14.0f, 400.0f},
                                         {19.0f, 700.0f},
                                         {24.0f, 1150.0f},
                                         {29.0f, 1800.0f}}};
// The offline upgrade is the cheaper one: it pays back only once a day or so.
inline const game::KeyCurve INCOME_PRICE_CURVE{
    {{0.0f, 30.0f}, {9.0f, 150.0f}, {19.0f, 500.0f}, {29.0f, 1300.0f}}};

// Speed in percent of the base run: +0.5 % a level, +14.5 % at the top.
inline constexpr float SPEED_MIN = 100.0f;
inline constexpr float SPEED_PER_LEVEL = 0.005f;
// Offline coins per hour: 10, then +2 a level.
inline constexpr float INCOME_MIN = 10.0f;
inline constexpr float INCOME_PER_LEVEL = 0.2f;
// Kick power shown as 10, 11, 12 ...; the launch itself reads level over level count.
inline constexpr float POWER_MIN = 10.0f;
inline constexpr float POWER_PER_LEVEL = 0.1f;

// Won levels per skin: the first comes quickly, later ones every five.
inline constexpr std::array<float, 3> SKIN_STEPS{3.0f, 4.0f, 5.0f};

} // namespace content::economy::values
