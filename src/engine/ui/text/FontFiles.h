#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Finds a font file by its file name in the system's font folders (where the distribution's
// font packages install), searching each folder tree once.
class FontFiles {
public:
    static std::optional<std::filesystem::path> Find(std::string_view fileName);
};

} // namespace engine
