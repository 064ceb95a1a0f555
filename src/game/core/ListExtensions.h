#pragma once

#include "engine/random/Random.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace game {

class ListExtensions {
public:
    // Backward Fisher-Yates: while n > 1, draw k from [0, n), lower n, swap elements k and n.
    template <std::ranges::random_access_range Items> static void Shuffle(Items&& items) {
        int remaining = static_cast<int>(std::ranges::size(items));
        const auto first = std::ranges::begin(items);
        while (remaining > 1) {
            const int drawn = engine::Random::Range(0, remaining);
            --remaining;
            std::iter_swap(first + drawn, first + remaining);
        }
    }
};

} // namespace game
