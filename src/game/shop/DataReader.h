#pragma once

#include "game/shop/DataListText.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace game::Palvex::Shop {

// Reads and writes the shop's list files in the application's data folder. A file name that
// would lead out of that folder (an absolute path, "..", a link pointing out) is refused
// with a log line: nothing is read or written.
class DataReader {
public:
    // The folder files are kept in; the store's folder unless set.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path folder);

    // `fileName` with ".json" appended unless it ends so; empty when it leaves the folder.
    static std::optional<std::filesystem::path> JsonPath(const std::string& fileName);
    // Empty when the name leaves the folder.
    static std::optional<std::filesystem::path> PathInFolder(const std::string& fileName);

    // The file's text; empty when missing or refused.
    static std::string ReadFile(const std::string& fileName);
    // Creates the folder if needed and replaces the whole text; false when refused or failed.
    static bool WriteFile(const std::string& content, const std::string& fileName);

    template <typename T>
    static std::string ToJson(const std::vector<T>& list, const std::string& listName) {
        std::vector<std::string> elements;
        for (const T& element : list) {
            elements.push_back(nlohmann::json(element).dump(4));
        }
        return JoinJsonList(elements, listName);
    }

    // Elements that are not whole objects of T are skipped with a log line.
    template <typename T> static std::vector<T> FromJson(const std::string& json) {
        std::vector<T> list;
        for (const std::string& text : SplitJsonList(json)) {
            const nlohmann::json element = nlohmann::json::parse(text, nullptr, false);
            try {
                if (element.is_discarded()) {
                    throw std::invalid_argument("not JSON");
                }
                list.push_back(element.get<T>());
            } catch (const std::exception& error) {
                spdlog::warn("shop data: a list element is skipped ({})", error.what());
            }
        }
        return list;
    }

    template <typename T>
    static bool WriteJsonListToFile(const std::vector<T>& list, const std::string& listName,
                                    const std::string& fileName) {
        return WriteFile(ToJson(list, listName), fileName);
    }

    template <typename T> static std::vector<T> ReadJsonListFromFile(const std::string& fileName) {
        return FromJson<T>(ReadFile(fileName));
    }

    // XML for flat records: T gives `XmlRecord ToXmlRecord(const T&)` and
    // `std::optional<T> FromXmlRecord(const XmlRecord&)`.
    template <typename T> static std::string ToXML(const T& object) {
        return WriteXmlRecord(ToXmlRecord(object));
    }

    template <typename T> static std::optional<T> LoadXMLContent(const std::string& text) {
        const std::optional<XmlRecord> record = ReadXmlRecord(text);
        if (!record) {
            return std::nullopt;
        }
        return FromXmlRecord(*record, static_cast<const T*>(nullptr));
    }

    template <typename T> static bool SaveXML(const std::string& path, const T& object) {
        return WriteText(PathInFolder(path), ToXML(object));
    }

    static std::string GetContentXMLFile(const std::string& path);

    // None, with a warning, when the file is missing or empty.
    template <typename T> static std::optional<T> LoadXML(const std::string& path) {
        const std::string text = GetContentXMLFile(path);
        if (text.empty()) {
            spdlog::warn("{} is empty", path);
            return std::nullopt;
        }
        return LoadXMLContent<T>(text);
    }

private:
    static std::string ReadText(const std::optional<std::filesystem::path>& file);
    static bool WriteText(const std::optional<std::filesystem::path>& file,
                          const std::string& content);

    inline static std::filesystem::path folder_;
};

} // namespace game::Palvex::Shop
