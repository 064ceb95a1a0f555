#pragma once

#include <functional>

namespace game::Palvex::Shop::UI {

// How the roulette runs: its length in real seconds and the seconds between highlights over
// its course (0 at the start, 1 at the end).
struct ShopPurchaseData {
    int ease = 0;
    std::function<float(float)> tickRateCurve = [](float) { return 0.1f; };
    float duration = 2.0f;
};

} // namespace game::Palvex::Shop::UI
