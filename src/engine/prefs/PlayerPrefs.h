#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct StoredValue {
    std::string key;
    int kind = 0;
    std::variant<int, float, std::string> value;
};

// The persisted key-value store. Every read and write goes straight to the database.
class PlayerPrefs {
public:
    // Opens (or creates) the store at this file. A file that is not a sound database is moved
    // aside, its readable values are carried over, and a fresh store takes its place. False
    // when the values could only be kept in memory for this session.
    static bool Open(const std::filesystem::path& file);
    static void Close();
    static bool IsOpen();
    static const std::filesystem::path& path();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Every stored value as (key, kind, value): kind 0 int, 1 float, 2 string; by key.
    static std::vector<StoredValue> AllValues();
    // Writes are committed at once; this only checkpoints the write-ahead log.
    static void Save();
    // Called after every write or delete committed to a file (not to a store in memory), so
    // the browser build can copy the file to lasting storage. Empty: nobody is told.
    static void SetCommitListener(std::function<void()> listener);
};

// The data folder: the given one, else the user's data directory for slapstreet.
std::filesystem::path DataDirectory(const std::filesystem::path& requested = {});

} // namespace engine
