#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA8 pixels whose rows run bottom to top (as GL reads them) as an opaque RGB PNG, top
// row first. Logs and returns false when the file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgbaBottomUp);

} // namespace engine
