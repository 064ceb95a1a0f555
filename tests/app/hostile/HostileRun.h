#pragma once

#include "app/Application.h"
#include "app/CommandLine.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace hostile_test {

// One stored row as the file holds it, whatever the game would have written.
struct StoredRow {
    int kind = 0;
    std::string type; // SQLite's own name of what the value column holds
    std::string text; // the value as text, or its first bytes and its length when long
};

// A plain connection to a store file, for putting in what the game never writes and reading
// back exactly what is there.
class RawStore {
public:
    explicit RawStore(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database_);
        sqlite3_busy_timeout(database_, 2000);
        Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
            "NULL, value)");
    }
    ~RawStore() { sqlite3_close(database_); }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    bool Run(const std::string& sql) {
        return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // `valueSql` is an SQL expression, so any type and size can be stored.
    void Put(const std::string& key, int kind, const std::string& valueSql) {
        ASSERT_TRUE(Run("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('" + key + "', " +
                        std::to_string(kind) + ", " + valueSql + ")"))
            << sqlite3_errmsg(database_);
    }

    std::optional<StoredRow> Get(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        std::optional<StoredRow> row;
        const std::string sql =
            "SELECT kind, typeof(value), CASE WHEN length(value) > 64 THEN substr(value, 1, 16) "
            "|| '...' || length(value) ELSE value END FROM prefs WHERE key = ?1";
        if (sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(statement, 2);
                row = StoredRow{sqlite3_column_int(statement, 0),
                                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                                text != nullptr ? reinterpret_cast<const char*>(text) : "NULL"};
            }
        }
        sqlite3_finalize(statement);
        return row;
    }

    long long Integer(const std::string& key) {
        const auto row = Get(key);
        return row && row->type == "integer" ? std::stoll(row->text) : 0;
    }

private:
    sqlite3* database_ = nullptr;
};

inline bool operator==(const StoredRow& a, const StoredRow& b) {
    return a.kind == b.kind && a.type == b.type && a.text == b.text;
}

inline void PrintTo(const StoredRow& row, std::ostream* out) {
    *out << "kind " << row.kind << ", " << row.type << " '" << row.text << "'";
}

// The whole program, headless, with the bot playing on a data folder the test prepared.
class HostileRun : public ::testing::Test {
protected:
    HostileRun() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("slapstreet-hostile-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~HostileRun() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path Folder() const { return folder_; }
    std::filesystem::path DataFolder() const { return folder_ / "data"; }

    app::Options OptionsFor(const int levels) const {
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.seed = 3;
        options.levels = levels;
        options.dataDir = DataFolder().string();
        options.report = (folder_ / "report.jsonl").string();
        return options;
    }

    // Plays `levels` attempts; the exit code, with every report line in `lines`.
    int Play(const app::Options& options) {
        const int exitCode = app::RunApplication(options);
        lines.clear();
        std::ifstream in(options.report);
        for (std::string text; std::getline(in, text);) {
            lines.push_back(nlohmann::json::parse(text, nullptr, false));
        }
        return exitCode;
    }

    // A whole level logs a lot; what matters is often said at the start.
    testing_support::LogCapture log{20000};
    std::vector<nlohmann::json> lines;

private:
    std::filesystem::path folder_;
};

} // namespace hostile_test
