/*
 * Hashes state names so that snapshots can be compared by number.
 */
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

std::uint64_t StateNameHash(std::string_view name) {
    // 64-bit FNV-1a.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char character : name) {
        hash ^= static_cast<unsigned char>(character);
        hash *= 1099511628211ull;
    }
    // Zero marks "no state" in AnimatorStateInfo, so a real name must not yield it.
    return hash == 0 ? 1 : hash;
}

} // namespace engine
