/*
 * Gives the whole program one shared preferences store through static calls. Reads and writes go
 * through Store(), which creates an in-memory store when none is open, so callers need not check
 * first. Changes are followed by a call to the commit listener if the store is backed by a file.
 * The data folder lookup at the end is independent of the store.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PrefsStore.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::unique_ptr<PrefsStore> store;
std::function<void()> commitListener;

// After Close, the next access lands here too and starts an empty memory store, so values written
// then do not reach the earlier file.
PrefsStore& Store() {
    if (!store) {
        spdlog::info("prefs: no store opened; keeping values in memory");
        store = std::make_unique<PrefsStore>(":memory:");
    }
    return *store;
}

// A write to a file has been committed; one kept in memory only is nobody's business.
void TellCommitted() {
    if (commitListener && store && !store->inMemory()) {
        commitListener();
    }
}

} // namespace

// Replaces the previous listener. It is held apart from the store, so it survives Open and Close.
void PlayerPrefs::SetCommitListener(std::function<void()> listener) {
    commitListener = std::move(listener);
}

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    store.reset(); // closes the old connection before the same file may be opened again
    store = std::make_unique<PrefsStore>(file);
    // A store that failed to open is swapped for a memory one, so later calls still work although
    // false is returned.
    if (!store->ok()) {
        spdlog::error("prefs: keeping values in memory this session");
        store = std::make_unique<PrefsStore>(":memory:");
        return false;
    }
    // Falling back to memory keeps the game going, but the values will not last.
    return file == ":memory:" || !store->inMemory();
}

void PlayerPrefs::Close() {
    store.reset();
}

// Does not create a store itself, but a memory store made by an earlier access counts as open.
bool PlayerPrefs::IsOpen() {
    return store != nullptr;
}

const std::filesystem::path& PlayerPrefs::path() {
    return Store().file();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto value = Store().Read(key, PrefsStore::Kind::Int);
    // The default stands in when Read yields nothing. std::get throws if the variant holds another
    // type, so this relies on Read honouring the requested kind.
    return value ? std::get<int>(*value) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto value = Store().Read(key, PrefsStore::Kind::Float);
    return value ? std::get<float>(*value) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto value = Store().Read(key, PrefsStore::Kind::String);
    return value ? std::get<std::string>(std::move(*value)) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().Write(key, value);
    TellCommitted();
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().Write(key, value);
    TellCommitted();
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().Write(key, value);
    TellCommitted();
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().Has(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Delete(key);
    TellCommitted();
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
    TellCommitted();
}
std::vector<StoredValue> PlayerPrefs::AllValues() {
    std::vector<StoredValue> values;
    // The rows are not needed afterwards, so their strings are moved out instead of copied.
    for (PrefsStore::Row& row : Store().ReadAll()) {
        values.push_back({std::move(row.key), row.kind, std::move(row.value)});
    }
    return values;
}

void PlayerPrefs::Save() {
    Store().Checkpoint();
}

// The first match wins: the requested folder unchanged, then XDG_DATA_HOME, then HOME, then the
// working directory. An environment variable set to an empty string counts as unset. The path is
// only composed here; no folder is created.
std::filesystem::path DataDirectory(const std::filesystem::path& requested) {
    if (!requested.empty()) {
        return requested;
    }
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "slapstreet";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "slapstreet";
    }
    return std::filesystem::current_path() / "slapstreet-data";
}

} // namespace engine
