#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A stable number for a state name, never 0.
std::uint64_t StateNameHash(std::string_view name);

// A snapshot of one state of an animator layer, read at the moment it was asked for.
struct AnimatorStateInfo {
    std::uint64_t shortNameHash = 0; // 0 when there is no such state (no transition, no layer)
    // Time through the state in lengths: 0.5 is half-way through the first play; a looping
    // state counts on past 1, a one-shot holds its last pose but its time counts on too.
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const {
        return shortNameHash != 0 && shortNameHash == StateNameHash(name);
    }
};

} // namespace engine
