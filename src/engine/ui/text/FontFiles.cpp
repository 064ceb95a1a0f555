/*
 * Maps font file names to paths by walking the system and user font folders on the first lookup
 * and answering later ones from that index. Fonts installed after the first lookup are therefore
 * not found until the program restarts.
 */
#include "engine/ui/text/FontFiles.h"

#include <cstdlib>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

namespace {

std::vector<std::filesystem::path> FontFolders() {
    std::vector<std::filesystem::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // An empty variable counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome) {
        folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    }
    return folders;
}

// File name to path, the first found winning.
std::map<std::string, std::filesystem::path, std::less<>> IndexFontFolders() {
    std::map<std::string, std::filesystem::path, std::less<>> index;
    for (const auto& folder : FontFolders()) {
        // The error_code overloads keep a missing or unreadable folder from throwing; an error
        // during the walk ends that folder but keeps what it already gave.
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            continue;
        }
        const auto options = std::filesystem::directory_options::skip_permission_denied;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error)) {
                // emplace leaves an existing key alone, so a system font wins over a user font of
                // the same file name.
                index.emplace(it->path().filename().string(), it->path());
            }
        }
    }
    return index;
}

} // namespace

std::optional<std::filesystem::path> FontFiles::Find(std::string_view fileName) {
    static const auto index = IndexFontFolders();
    const auto found = index.find(fileName);
    if (found == index.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace engine
