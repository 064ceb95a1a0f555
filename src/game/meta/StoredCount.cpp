/*
 * Reads ints from PlayerPrefs and forces them into a range. Both readers work out the value to use
 * and pass it with the stored one to Checked, which logs when the two differ.
 */
#include "game/meta/StoredCount.h"

#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

namespace {

int Checked(const char* key, const int stored, const int lowest, const int highest,
            const int readAs) {
    if (stored != readAs) {
        spdlog::warn("'{}' holds {}, outside {}..{}; reading {}", key, stored, lowest, highest,
                     readAs);
    }
    return readAs;
}

} // namespace

int ReadStoredInt(const char* key, const int defaultValue, const int lowest, const int highest,
                  const int fallback) {
    const int stored = engine::PlayerPrefs::GetInt(key, defaultValue);
    const bool inside = stored >= lowest && stored <= highest;
    // For 0..10 with fallback 3, a stored 12 reads as 3; ReadClampedInt would give 10.
    return Checked(key, stored, lowest, highest, inside ? stored : fallback);
}

int ReadClampedInt(const char* key, const int defaultValue, const int lowest, const int highest) {
    const int stored = engine::PlayerPrefs::GetInt(key, defaultValue);
    // std::clamp requires `lowest` not to exceed `highest`.
    return Checked(key, stored, lowest, highest, std::clamp(stored, lowest, highest));
}

} // namespace game
