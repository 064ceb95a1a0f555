/*
 * Keeps typed key/value rows in one SQLite table and carries on in an in-memory database when the
 * file cannot be used. Opening checks the file and sorts failures in two: a damaged file is
 * salvaged, moved aside and replaced, while an unavailable one stays put and its readable rows are
 * copied to memory. `file_` doubles as the mode flag, since falling back overwrites it with
 * ":memory:". Later calls share one connection and four prepared statements, each reset around its
 * use. The connection is opened without SQLite's own mutex, so callers must not use one store from
 * two threads at once.
 */
#include "engine/prefs/PrefsStore.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {

namespace {

// The value column has no declared type, so SQLite keeps each value in the type it was bound with:
// text "12" stays text. ColumnValue relies on that when it compares the stored type with the kind.
// IF NOT EXISTS leaves a table with other columns as it is; Prepare is where such a table shows
// up.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs ("
                               "key TEXT PRIMARY KEY NOT NULL, "
                               "kind INTEGER NOT NULL, "
                               "value)";

// The numbers are those of PrefsStore::Kind. They come from the file, so a row can hold one
// outside the enum. The article is part of the text because the log lines insert it after "holds"
// or "not".
const char* KindName(int kind) {
    switch (kind) {
    case 0:
        return "an int";
    case 1:
        return "a float";
    case 2:
        return "a string";
    default:
        return "an unknown kind";
    }
}

// Resolves to whole seconds of local time, so two calls within one second give the same text;
// AsideName adds a number to tell them apart. The 15 characters and their terminator fit the
// buffer.
std::string TimestampSuffix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Answers for the store in use now, not the one asked for, because OpenInMemory puts this name
// into `file_`.
bool IsMemory(const std::filesystem::path& file) {
    return file == ":memory:";
}

// Values as stored: the kind column says how the value column is meant.
std::optional<PrefsStore::Value> ColumnValue(sqlite3_stmt* statement, int column, int kind) {
    // The type is asked for before any value is fetched, because fetching can convert the column
    // and leave its type undefined.
    const int type = sqlite3_column_type(statement, column);
    if (kind == 0 && type == SQLITE_INTEGER) {
        // Held at the nearest int rather than cut to its low bits, which could be anything.
        const sqlite3_int64 stored = sqlite3_column_int64(statement, column);
        // A stored 3000000000 comes back as 2147483647; its low 32 bits alone would have read as
        // -1294967296.
        return PrefsStore::Value(static_cast<int>(std::clamp<sqlite3_int64>(
            stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    // A whole number under the float kind is accepted too, so a stored 3 reads as 3.0.
    if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return PrefsStore::Value(static_cast<float>(sqlite3_column_double(statement, column)));
    }
    if (kind == 2 && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is taken after the text, once any conversion to UTF-8 is done, and it keeps
        // zero bytes inside the string. The copy is needed because SQLite's buffer lasts only
        // until the statement moves on or is reset.
        const auto length = static_cast<size_t>(sqlite3_column_bytes(statement, column));
        return PrefsStore::Value(std::string(text, length));
    }
    // Reached when kind and stored type disagree, as with NULL, a blob or an unknown kind. Read
    // then reports no value, and the scans leave the row out.
    return std::nullopt;
}

} // namespace

PrefsStore::PrefsStore(const std::filesystem::path& file) : file_(file) {
    // A bare file name has no parent path, so there is no folder to create.
    if (!IsMemory(file_) && !file_.parent_path().empty()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            spdlog::error("prefs: cannot create the folder '{}' ({}); keeping values in memory "
                          "this session",
                          file_.parent_path().string(), error.message());
            OpenInMemory();
            return;
        }
    }
    std::string problem;
    const Opening opening = OpenStore(problem);
    if (opening == Opening::Opened) {
        return;
    }
    // Memory is the last resort. If it fails too, `database_` stays null, `ok()` is false and the
    // public calls return early.
    if (IsMemory(file_)) {
        spdlog::error("prefs: cannot open an in-memory store: {}", problem);
        return;
    }
    if (opening == Opening::Damaged) {
        RecoverFromDamage(problem);
        return;
    }
    // Locked, read-only or not a file: nothing says it is damaged, so leave it be, and play on
    // with what it holds.
    const std::vector<Row> readable = SalvageRows();
    // The rows are read and the path is logged before OpenInMemory, which overwrites `file_`.
    spdlog::error("prefs: cannot open '{}' ({}); keeping values in memory this session, starting "
                  "from the {} it holds",
                  file_.string(), problem, readable.size());
    OpenInMemory();
    for (const Row& row : readable) {
        Upsert(row.key, row.value);
    }
}

PrefsStore::~PrefsStore() {
    CloseDatabase();
}

bool PrefsStore::inMemory() const {
    return IsMemory(file_);
}

// Statements are prepared only on a database that passed its checks. On a result other than
// Opened, the connection is closed again and `problem` says why.
PrefsStore::Opening PrefsStore::OpenStore(std::string& problem) {
    const Opening opened = OpenDatabase(problem);
    return opened == Opening::Opened ? Prepare(problem) : opened;
}

// `file_` has to change before OpenStore runs, since OpenDatabase takes from it both what to open
// and whether to ask for a write-ahead log. The former path is gone afterwards, so callers log it
// first.
void PrefsStore::OpenInMemory() {
    CloseDatabase();
    file_ = ":memory:";
    std::string problem;
    if (OpenStore(problem) != Opening::Opened) {
        spdlog::error("prefs: cannot open an in-memory store: {}", problem);
    }
}

namespace {

// Only these say the bytes themselves are wrong; a busy or unreadable file is left alone.
bool MeansDamage(int resultCode) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

// Opens `file_`, checks it and creates the table if needed. The result decides the file's fate:
// only Damaged lets the constructor move it aside, so lock and access errors must come out as
// Unavailable.
PrefsStore::Opening PrefsStore::OpenDatabase(std::string& problem) {
    // The text is taken as a string of its own because SQLite's message belongs to the connection,
    // which is closed before returning.
    const auto fail = [this, &problem](Opening kind, std::string what) {
        problem = std::move(what);
        CloseDatabase();
        return kind;
    };
    const auto failWithCode = [this, &fail](int code) {
        return fail(MeansDamage(code) ? Opening::Damaged : Opening::Unavailable,
                    sqlite3_errmsg(database_));
    };
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int code = sqlite3_open_v2(file_.c_str(), &database_, flags, nullptr);
        code != SQLITE_OK) {
        // A failed open normally still hands back a connection, which holds the error message and
        // must be closed. It is null only when SQLite could not allocate it.
        return database_ != nullptr ? failWithCode(code)
                                    : fail(Opening::Unavailable, "out of memory");
    }
    sqlite3_extended_result_codes(database_, 1);
    // Set ahead of the integrity check, so that a lock held by another connection is waited on for
    // up to two seconds there too before it counts as busy.
    sqlite3_busy_timeout(database_, 2000);
    sqlite3_stmt* check = nullptr;
    // The full check, not the quick one: a key index out of step with its rows passes the
    // quick check, and every read and write through it then misses.
    if (const int code =
            sqlite3_prepare_v2(database_, "PRAGMA integrity_check", -1, &check, nullptr);
        code != SQLITE_OK) {
        return failWithCode(code);
    }
    // One step is enough: a sound database gives the single row "ok", and otherwise the first row
    // already names a problem.
    const int step = sqlite3_step(check);
    std::string verdict;
    if (step == SQLITE_ROW && sqlite3_column_text(check, 0) != nullptr) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    // Finalized before the failure paths close the connection, since sqlite3_close_v2 keeps a
    // connection alive while statements remain. The verdict was copied because its buffer goes
    // with the statement.
    sqlite3_finalize(check);
    if (step != SQLITE_ROW) {
        return failWithCode(step);
    }
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' '); // one log line
        return fail(Opening::Damaged, verdict);
    }
    char* message = nullptr;
    const std::string setup = std::string(IsMemory(file_) ? "" : "PRAGMA journal_mode=WAL;") +
                              "PRAGMA synchronous=NORMAL;" + SCHEMA;
    if (const int code = sqlite3_exec(database_, setup.c_str(), nullptr, nullptr, &message);
        code != SQLITE_OK) {
        const std::string what = message != nullptr ? message : "setup failed";
        sqlite3_free(message);
        return fail(MeansDamage(code) ? Opening::Damaged : Opening::Unavailable, what);
    }
    return Opening::Opened;
}

// Stops at the first statement that fails, so `failure` and `problem` both describe that one.
// Statements prepared before it are released by CloseDatabase.
PrefsStore::Opening PrefsStore::Prepare(std::string& problem) {
    int failure = SQLITE_OK;
    const auto prepare = [this, &problem, &failure](const char* sql, sqlite3_stmt** into) {
        // The persistent flag tells SQLite that the statement will be kept and reused for long,
        // which affects where it takes memory from.
        failure = sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, into, nullptr);
        if (failure != SQLITE_OK) {
            problem = sqlite3_errmsg(database_);
            return false;
        }
        return true;
    };
    // The upsert changes an existing row in place and keeps its row id, where INSERT OR REPLACE
    // would delete the row and add another.
    const bool prepared =
        prepare("SELECT kind, value FROM prefs WHERE key = ?1", &select_) &&
        prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                &upsert_) &&
        prepare("DELETE FROM prefs WHERE key = ?1", &remove_) &&
        prepare("DELETE FROM prefs", &removeAll_);
    if (prepared) {
        return Opening::Opened;
    }
    CloseDatabase();
    // A readable database whose prefs table has other columns is not a store we can use.
    const int primary = failure & 0xff;
    // A lock or lack of memory says nothing about the file. A table without a `kind` column, by
    // contrast, fails with SQLITE_ERROR and so counts as damaged.
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM
               ? Opening::Unavailable
               : Opening::Damaged;
}

// Can run on a half-opened store or twice in a row: finalizing null does nothing, and each pointer
// is cleared once released. Statements go first so that the connection can really close.
void PrefsStore::CloseDatabase() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (database_ != nullptr) {
        sqlite3_close_v2(database_);
        database_ = nullptr;
    }
}

namespace {

// How many row ids in a row may be unreadable before the rest of the file counts as lost.
constexpr int MAX_UNREADABLE_RUN = 4096;

// Appends the rows a statement yields after `lastRowId`; false once it hits a page it cannot
// read. A damaged tree can hand out row ids that run backwards: those rows were taken already
// or are lost, and going back for them would scan the same rows again forever.
bool TakeRows(sqlite3_stmt* statement, std::vector<PrefsStore::Row>& rows,
              sqlite3_int64& lastRowId) {
    // The statement must yield rowid, key, kind and value in that order. The last step's result is
    // kept because it alone tells a finished scan from a failed one.
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const sqlite3_int64 rowId = sqlite3_column_int64(statement, 0);
        // Starting after 4, the ids 5, 6, 3, 7 yield rows 5, 6 and 7.
        if (rowId <= lastRowId) {
            continue;
        }
        // Moved on before the row is judged, so a row with no key or an ill-typed value is passed
        // once and not visited again.
        lastRowId = rowId;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const int kind = sqlite3_column_int(statement, 2);
        if (key == nullptr) {
            continue;
        }
        if (auto value = ColumnValue(statement, 3, kind)) {
            rows.push_back({key, kind, std::move(*value)});
        }
    }
    // SQLite refuses new bindings on a statement in mid-run, so the reset is what lets SalvageRows
    // bind the next row id.
    sqlite3_reset(statement);
    return step == SQLITE_DONE;
}

} // namespace

// Works through a connection of its own, as the failed OpenStore has closed the member one. `scan`
// reads long stretches and `probe` steps over gaps between them. If the file or its table cannot
// be opened at all, the result is empty.
std::vector<PrefsStore::Row> PrefsStore::SalvageRows() {
    std::vector<Row> rows;
    sqlite3* damaged = nullptr;
    sqlite3_stmt* scan = nullptr;
    sqlite3_stmt* probe = nullptr;
    // Read-only, so the pragma cannot write; it lets a file shorter than its header says be
    // read up to where it ends.
    const bool readable =
        sqlite3_open_v2(file_.c_str(), &damaged, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_exec(damaged, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(damaged,
                           "SELECT rowid, key, kind, value FROM prefs WHERE rowid > ?1 "
                           "ORDER BY rowid",
                           -1, &scan, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(damaged, "SELECT rowid, key, kind, value FROM prefs WHERE rowid = ?1",
                           -1, &probe, nullptr) == SQLITE_OK;
    // SQLite numbers rows from 1 in an empty table, so starting after 0 takes in the ids it
    // assigns itself.
    sqlite3_int64 lastRowId = 0;
    bool more = readable;
    while (more) {
        sqlite3_bind_int64(scan, 1, lastRowId);
        if (TakeRows(scan, rows, lastRowId)) {
            break;
        }
        // A lost page: step over it one row id at a time, then scan on from the next row.
        more = false;
        // If the scan breaks after row 40 and rows 41 to 60 are lost, the probe fails twenty
        // times, reads 61 and the scan resumes after it. Ids that were deleted count as unreadable
        // too. When a whole run brings nothing, `more` stays false and the outer loop ends; each
        // resumed scan gets a new run.
        for (int unreadable = 0; unreadable < MAX_UNREADABLE_RUN && !more; ++unreadable) {
            sqlite3_bind_int64(probe, 1, ++lastRowId);
            const size_t before = rows.size();
            // One below the probed id, because TakeRows accepts only ids above the one it is
            // given.
            sqlite3_int64 found = lastRowId - 1;
            // The result is ignored: an absent row and an unreadable one both add nothing, and the
            // row count shows that.
            TakeRows(probe, rows, found);
            more = rows.size() > before;
        }
    }
    // Also reached when opening failed partway; finalizing or closing null does nothing.
    sqlite3_finalize(scan);
    sqlite3_finalize(probe);
    sqlite3_close_v2(damaged);
    return rows;
}

std::filesystem::path PrefsStore::AsideName() const {
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + TimestampSuffix();
    // Never over an earlier damaged copy: it may be the only one holding something.
    std::filesystem::path unique = aside;
    std::error_code error;
    // Tries the plain name, then the same name with "-1", "-2" and so on. If the lookup itself
    // fails, `exists` returns false and the current candidate is used.
    for (int attempt = 1; std::filesystem::exists(unique, error); ++attempt) {
        unique = aside;
        unique += "-" + std::to_string(attempt);
    }
    return unique;
}

// The order matters: rows are read while the file still has its name and sidecars, the file is
// then moved, and only after that can a new store be created under the old name.
void PrefsStore::RecoverFromDamage(const std::string& problem) {
    const std::vector<Row> salvaged = SalvageRows();
    const std::filesystem::path moved = AsideName();
    std::error_code error;
    std::filesystem::rename(file_, moved, error);
    if (error) {
        spdlog::error("prefs: '{}' is not a usable store ({}) and could not be moved aside ({}); "
                      "keeping values in memory this session",
                      file_.string(), problem, error.message());
        OpenInMemory();
    } else {
        // SQLite pairs these with a database by name. Left behind, an old log could be applied to
        // the fresh file; moved along, it keeps commits not yet copied into the damaged one.
        // Either may be absent, so errors are ignored.
        for (const char* sidecar : {"-wal", "-shm"}) {
            std::filesystem::path from = file_;
            from += sidecar;
            std::filesystem::path to = moved;
            to += sidecar;
            std::error_code ignored;
            std::filesystem::rename(from, to, ignored);
        }
        spdlog::error("prefs: '{}' is not a usable store ({}); moved it to '{}' and started a "
                      "fresh store with the {} values that could still be read",
                      file_.string(), problem, moved.string(), salvaged.size());
        std::string reopenProblem;
        if (OpenStore(reopenProblem) != Opening::Opened) {
            spdlog::error("prefs: cannot create a fresh store at '{}' ({}); keeping values in "
                          "memory this session",
                          file_.string(), reopenProblem);
            OpenInMemory();
        }
    }
    // Fills whichever store is now open. Write is used because the fresh file may also refuse: the
    // rows already in it then move to memory and the loop goes on there.
    for (const Row& row : salvaged) {
        Write(row.key, row.value);
    }
}

// SQLite's message describes the connection's latest failure, so this has to run before another
// statement replaces it.
void PrefsStore::Report(const char* operation, const std::string& key) const {
    spdlog::error("prefs: {} '{}' failed: {}", operation, key,
                  database_ != nullptr ? sqlite3_errmsg(database_) : "no store");
}

// Sorts by bytes, so "Zebra" comes before "apple". Rows without a key or with an ill-typed value
// are left out, and an error midway ends the list with the rows gathered so far.
std::vector<PrefsStore::Row> PrefsStore::ReadAll() {
    std::vector<Row> rows;
    if (database_ == nullptr) {
        return rows;
    }
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_prepare_v2(database_, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &scan,
                           nullptr) != SQLITE_OK) {
        Report("listing", "*");
        return rows;
    }
    while (sqlite3_step(scan) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(scan, 0));
        const int kind = sqlite3_column_int(scan, 1);
        if (key == nullptr) {
            continue;
        }
        if (auto value = ColumnValue(scan, 2, kind)) {
            rows.push_back({key, kind, std::move(*value)});
        }
    }
    sqlite3_finalize(scan);
    return rows;
}

// Gives nothing for a missing key, another kind, an ill-typed value, a failed read or a closed
// store, and the caller falls back on its default. Kinds are not converted: an int read as a float
// counts as a mismatch. Each key is warned about once, until Write or DeleteAll forgets it.
std::optional<PrefsStore::Value> PrefsStore::Read(const std::string& key, Kind expected) {
    if (database_ == nullptr) {
        return std::nullopt;
    }
    sqlite3_reset(select_);
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so the binding is
    // cleared before returning.
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int step = sqlite3_step(select_);
    std::optional<Value> result;
    if (step == SQLITE_ROW) {
        const int kind = sqlite3_column_int(select_, 0);
        if (kind == static_cast<int>(expected)) {
            result = ColumnValue(select_, 1, kind);
            // `insert` reports true only the first time. It stands last in the condition so that a
            // key is marked only when there is something to warn about.
            if (!result && mismatchReported_.insert(key).second) {
                spdlog::warn("prefs: '{}' holds a value that is not {}; using the default", key,
                             KindName(kind));
            } else if (result && expected == Kind::Int &&
                       std::get<int>(*result) != sqlite3_column_int64(select_, 1) &&
                       mismatchReported_.insert(key).second) {
                // Comparing the result with the raw 64-bit column reveals that ColumnValue clamped
                // it. The clamped value is still returned.
                spdlog::warn("prefs: '{}' holds {}, beyond an int; reading {}", key,
                             sqlite3_column_int64(select_, 1), std::get<int>(*result));
            }
        } else if (mismatchReported_.insert(key).second) {
            spdlog::warn("prefs: '{}' holds {}, not {}; using the default", key, KindName(kind),
                         KindName(static_cast<int>(expected)));
        }
    } else if (step != SQLITE_DONE) {
        Report("reading", key);
    }
    // Follows the warnings, which still read the row. A statement left on a row holds its read
    // transaction open and would keep a checkpoint from finishing.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

// A write that fails for a passing reason, such as a lock, is logged and dropped while the store
// stays on its file. One that fails for good moves the store to memory, and the value is written
// again there.
void PrefsStore::Write(const std::string& key, const Value& value) {
    if (database_ == nullptr) {
        return;
    }
    if (!Upsert(key, value)) {
        // Reported first, since moving to memory closes the connection that holds the error.
        Report("writing", key);
        if (KeepInMemoryAfterFailedWrite()) {
            Upsert(key, value);
        }
    }
    // A later mismatch on this key concerns a new value, so it may be logged again.
    mismatchReported_.erase(key);
}

namespace {

// The file cannot take more: a full disk, a read-only folder, a failing device, or damage
// found only now (the next start moves the file aside and rebuilds it).
bool MeansWritesAreLost(int resultCode) {
    // SQLITE_BUSY is absent on purpose of the rule: a lock passes, and the next write may succeed.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
           primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || MeansDamage(resultCode);
}

} // namespace

// Must directly follow the failed write, because it judges the connection's last error. A store
// already in memory has nowhere further to go and gives false.
bool PrefsStore::KeepInMemoryAfterFailedWrite() {
    if (inMemory() || !MeansWritesAreLost(sqlite3_extended_errcode(database_))) {
        return false;
    }
    MoveToMemory(sqlite3_errmsg(database_));
    return true;
}

void PrefsStore::MoveToMemory(const std::string& problem) {
    std::vector<Row> rows;
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_prepare_v2(database_, "SELECT rowid, key, kind, value FROM prefs ORDER BY rowid",
                           -1, &scan, nullptr) == SQLITE_OK) {
        // No lower bound is bound into this query, and the smallest start lets zero and negative
        // row ids through as well.
        sqlite3_int64 lastRowId = std::numeric_limits<sqlite3_int64>::min();
        TakeRows(scan, rows, lastRowId);
    }
    sqlite3_finalize(scan);
    // The rows are in hand and the path is logged before OpenInMemory closes this connection and
    // replaces `file_`.
    spdlog::error("prefs: cannot write to '{}' ({}); its {} values stay in it as they are and "
                  "this session goes on with them in memory",
                  file_.string(), problem, rows.size());
    OpenInMemory();
    for (const Row& row : rows) {
        Upsert(row.key, row.value);
    }
}

bool PrefsStore::Upsert(const std::string& key, const Value& value) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The variant's index is what gets stored as the kind, so the order of types in Value must
    // match the numbers of Kind. Reordering either would change the meaning of files already
    // written.
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int64(upsert_, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        // A double holds every float exactly, so the value narrows back to the same float when
        // read.
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const bool written = sqlite3_step(upsert_) == SQLITE_DONE;
    // The outcome is already saved. Reset ends the statement, and clearing drops its pointers into
    // the caller's key and text.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return written;
}

// Looks only for the row, whatever its kind, so it can be true where Read gives nothing. A failed
// lookup is reported and counts as absent.
bool PrefsStore::Has(const std::string& key) {
    if (database_ == nullptr) {
        return false;
    }
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int step = sqlite3_step(select_);
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        Report("looking up", key);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return step == SQLITE_ROW;
}

void PrefsStore::Delete(const std::string& key) {
    if (database_ == nullptr) {
        return;
    }
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that does not exist also ends in SQLITE_DONE, so it is not reported.
    if (sqlite3_step(remove_) != SQLITE_DONE) {
        Report("deleting", key);
    }
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
}

void PrefsStore::DeleteAll() {
    if (database_ == nullptr) {
        return;
    }
    sqlite3_reset(removeAll_);
    if (sqlite3_step(removeAll_) != SQLITE_DONE) {
        Report("deleting", "every key");
    }
    sqlite3_reset(removeAll_);
    // With the rows gone, values written later under the same keys may be warned about afresh.
    mismatchReported_.clear();
}

void PrefsStore::Checkpoint() {
    if (database_ != nullptr && !IsMemory(file_)) {
        // Passive mode copies what it can from the log without waiting for other readers or
        // writers. The result is ignored because whatever is left stays in the log for a later
        // checkpoint.
        sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

} // namespace engine
