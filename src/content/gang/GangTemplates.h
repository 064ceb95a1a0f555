#pragma once

namespace content::gang {

// A gang member: waits waving until recruited, then wears the player's colours. Children: 0
// the puppet, 1 the model, 2 its sprint dust, 3 its shadow, 4 the gang ring shown on joining.
inline constexpr const char* ALLY_TEMPLATE = "GangAlly";

void RegisterGangTemplates();

} // namespace content::gang
