/*
 * Creates a uniquely named folder with mkdtemp, reporting failure through `error` and a null
 * result, and deletes the whole tree when the owning object is destroyed.
 */
#include "app/bot/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spdlog/spdlog.h>
#include <vector>

namespace app::bot {

std::unique_ptr<ScratchFolder> ScratchFolder::Create(std::string& error) {
    std::error_code code;
    const std::filesystem::path base = std::filesystem::temp_directory_path(code);
    if (code) {
        error = "no temporary folder: " + code.message();
        return nullptr;
    }
    // mkdtemp makes the folder itself, with a name nobody else holds, readable only by us.
    std::string pattern = (base / "slapstreet-autoplay-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        error = "cannot make a folder in '" + base.string() + "': " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<ScratchFolder>(new ScratchFolder(std::filesystem::path(name.data())));
}

ScratchFolder::~ScratchFolder() {
    std::error_code code;
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, code);
    if (code) {
        spdlog::warn("could not remove the folder '{}': {}", path_.string(), code.message());
    }
}

} // namespace app::bot
