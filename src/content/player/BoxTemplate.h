#pragma once

namespace content::player {

inline constexpr const char* BOX_TEMPLATE = "HideBox";

// Registers the hiding box: a HideBox root with its trigger and navigation obstacle, the visible
// carton (child 0) and the two way points of the dive into it (children 1 and 2).
void RegisterBoxTemplate();

} // namespace content::player
