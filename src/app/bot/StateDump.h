#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app::bot {

// Asks the bot to log what the game shows at its next frame; safe to call from a signal handler,
// so a watchdog can see where a run that stopped reporting stands before it kills it.
void RequestStateDump();
// True once after each request.
bool TakeStateDumpRequest();

// One line: the phase, the pause, the player, the advert and the canvas panels shown.
std::string DescribeState(const engine::World& world, std::string_view lastTap);

} // namespace app::bot
