#pragma once

namespace game {

// With the tap ending, slaps on the finish run give this share of the bonus boost; the taps
// of the ending supply the rest.
inline constexpr float TAP_SLAP_INC_PCT = 0.6f;

} // namespace game
