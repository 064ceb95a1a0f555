#pragma once

#include "engine/random/Random.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <spdlog/spdlog.h>
#include <utility>
#include <vector>

namespace game {

// Random pick, removal, shuffle and copy helpers over lists and arrays. Every draw comes from
// engine::Random, one draw per pick.
class Extensions {
public:
    // A uniformly random element; a default value (and a log line) for an empty list.
    template <std::ranges::random_access_range Items>
    static std::ranges::range_value_t<const Items> GetRandom(const Items& items) {
        const int count = static_cast<int>(std::ranges::size(items));
        if (count == 0) {
            spdlog::warn("Extensions::GetRandom: the list is empty");
            return {};
        }
        return std::ranges::begin(items)[engine::Random::Range(0, count)];
    }

    // Removes the element at index and returns it; an index outside the list removes nothing
    // and returns a default value.
    template <class T> static T RemoveAndGet(std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) {
            spdlog::warn("Extensions::RemoveAndGet: index {} is outside a list of {}", index,
                         list.size());
            return {};
        }
        T removed = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return removed;
    }

    template <class T> static T RemoveAndGetRandom(std::vector<T>& list) {
        if (list.empty()) {
            spdlog::warn("Extensions::RemoveAndGetRandom: the list is empty");
            return {};
        }
        return RemoveAndGet(list, engine::Random::Range(0, static_cast<int>(list.size())));
    }

    // Forward Fisher-Yates: element i trades places with one drawn from [i, count).
    template <std::ranges::random_access_range Items> static void Shuffle(Items&& items) {
        const int count = static_cast<int>(std::ranges::size(items));
        const auto first = std::ranges::begin(items);
        for (int i = 0; i < count - 1; ++i) {
            std::iter_swap(first + i, first + engine::Random::Range(i, count));
        }
    }

    template <class T> static std::vector<T> Clone(const std::vector<T>& list) { return list; }

    template <std::ranges::input_range Items>
    static std::vector<std::ranges::range_value_t<const Items>> ToList(const Items& items) {
        return {std::ranges::begin(items), std::ranges::end(items)};
    }

    // A new list one longer than items, with item last.
    template <std::ranges::input_range Items, class T>
    static std::vector<std::ranges::range_value_t<const Items>> Add(const Items& items, T&& item) {
        std::vector<std::ranges::range_value_t<const Items>> longer = ToList(items);
        longer.push_back(std::forward<T>(item));
        return longer;
    }
};

} // namespace game
