#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace content {

// White with an alpha that is clear in the middle of the screen and rises to the edges, so a
// tinted image of it reddens the borders while the street stays readable.
std::shared_ptr<engine::Texture> DangerVignette();

} // namespace content
