/*
 * Turns a file name into a path inside the data folder and moves whole files through it as text.
 * Reads and writes first get a path from PathInFolder, directly or by way of JsonPath, and hand
 * the optional result to ReadText or WriteText, which do nothing when it is empty. Reading gives
 * the same empty text for a refused, missing or empty file, so callers cannot tell these apart.
 * The folder is one static value shared by all callers.
 */
#include "game/shop/DataReader.h"

#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace game::Palvex::Shop {

namespace {

constexpr std::string_view JSON_EXTENSION = ".json";

// Compares whole path components, so /data-old/a is not inside /data although the text begins
// alike. The folder itself does not count as inside either.
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const auto [folderEnd, fileAt] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end() && fileAt != file.end();
}

} // namespace

std::filesystem::path DataReader::persistentDataPath() {
    if (!folder_.empty()) {
        return folder_;
    }
    return engine::PlayerPrefs::path().parent_path();
}

void DataReader::SetPersistentDataPath(std::filesystem::path folder) {
    folder_ = std::move(folder);
}

// The name is checked as written, then by where it leads once links are resolved. weakly_canonical
// allows a missing tail, so a file yet to be created can pass.
std::optional<std::filesystem::path> DataReader::PathInFolder(const std::string& fileName) {
    const std::filesystem::path name(fileName);
    const std::filesystem::path folder = persistentDataPath();
    const bool climbs = std::any_of(name.begin(), name.end(),
                                    [](const std::filesystem::path& part) { return part == ".."; });
    if (fileName.empty() || folder.empty() || name.is_absolute() || name.has_root_name() ||
        climbs) {
        spdlog::warn("shop data: the file name '{}' leaves the data folder; it is refused",
                     fileName);
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, error);
    // The second call is skipped after a failure on the folder, since it would overwrite `error`.
    const std::filesystem::path realFile =
        error ? std::filesystem::path() : std::filesystem::weakly_canonical(folder / name, error);
    if (error || !Inside(realFolder, realFile)) {
        spdlog::warn("shop data: the file '{}' resolves outside the data folder; it is refused",
                     fileName);
        return std::nullopt;
    }
    return folder / name;
}

std::optional<std::filesystem::path> DataReader::JsonPath(const std::string& fileName) {
    // An empty name goes on unchanged to be refused; with the extension added it would become a
    // file named .json.
    if (fileName.empty()) {
        return PathInFolder(fileName);
    }
    const bool hasExtension = fileName.size() >= JSON_EXTENSION.size() &&
                              fileName.compare(fileName.size() - JSON_EXTENSION.size(),
                                               JSON_EXTENSION.size(), JSON_EXTENSION) == 0;
    return PathInFolder(hasExtension ? fileName : fileName + std::string(JSON_EXTENSION));
}

std::string DataReader::ReadText(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool DataReader::WriteText(const std::optional<std::filesystem::path>& file,
                           const std::string& content) {
    if (!file) {
        return false;
    }
    // A failure to create the folder is not tested here, as it shows when the file cannot be
    // opened.
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    out << content;
    // Pushes buffered text out before the stream is tested, so a late write error also gives
    // false.
    out.flush();
    if (!out) {
        spdlog::warn("shop data: could not write '{}'", file->filename().string());
        return false;
    }
    return true;
}

std::string DataReader::ReadFile(const std::string& fileName) {
    return ReadText(JsonPath(fileName));
}

bool DataReader::WriteFile(const std::string& content, const std::string& fileName) {
    return WriteText(JsonPath(fileName), content);
}

std::string DataReader::GetContentXMLFile(const std::string& path) {
    return ReadText(PathInFolder(path));
}

} // namespace game::Palvex::Shop
