#pragma once

namespace game {

// Stored ints the rules keep inside lowest..highest. A value outside was not written by the
// game (a damaged or edited store): it is logged and read as said below; the stored row is left
// as it is, so nothing else is lost.

// Read as `fallback` when outside.
int ReadStoredInt(const char* key, int defaultValue, int lowest, int highest, int fallback);
// Read as the nearest value inside.
int ReadClampedInt(const char* key, int defaultValue, int lowest, int highest);

} // namespace game
