#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite database of typed values, with its statements prepared once.
class PrefsStore {
public:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    using Value = std::variant<int, float, std::string>;

    // ":memory:" keeps values for this process only.
    explicit PrefsStore(const std::filesystem::path& file);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool ok() const { return database_ != nullptr; }
    // True when values live only as long as this process: asked for, or a file failed to open.
    bool inMemory() const;
    const std::filesystem::path& file() const { return file_; }

    std::optional<Value> Read(const std::string& key, Kind expected);
    void Write(const std::string& key, const Value& value);
    bool Has(const std::string& key);
    void Delete(const std::string& key);
    void DeleteAll();
    void Checkpoint();

    // One stored value as read back from a damaged file, or listed by ReadAll.
    struct Row {
        std::string key;
        int kind;
        Value value;
    };
    // Every readable value, by key.
    std::vector<Row> ReadAll();

private:
    enum class Opening { Opened, Unavailable, Damaged };

    Opening OpenStore(std::string& problem);
    Opening OpenDatabase(std::string& problem);
    Opening Prepare(std::string& problem);
    void CloseDatabase();
    void OpenInMemory();
    void RecoverFromDamage(const std::string& problem);
    std::filesystem::path AsideName() const;
    std::vector<Row> SalvageRows();
    void Report(const char* operation, const std::string& key) const;
    bool Upsert(const std::string& key, const Value& value);
    // After a write the file refused for good, values move to memory; true when they did.
    bool KeepInMemoryAfterFailedWrite();
    void MoveToMemory(const std::string& problem);

    std::filesystem::path file_;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::set<std::string> mismatchReported_;
};

} // namespace engine
