/*
 * Drives the static PlayerPrefs store against a real SQLite file and checks stored values, types,
 * deletion, commit notices and recovery from damage. The fixture opens the store on prefs.db
 * before a test and closes it afterwards. The store is shared by the whole process, so tests close
 * it before they overwrite the file or open another path. A second SQLite connection reads or
 * edits the same file behind the store's back. The damage tests start a log capture before they
 * open the store, because they learn the moved file's path only from its log line.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

using engine::PlayerPrefs;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Repeatable noise: the same size and seed give the same bytes, so a failing run can be repeated.
// The unsigned arithmetic wraps by definition, and the byte is taken from bits 16 to 23 because
// the low bits of such a generator repeat quickly. With seed 1 the first state is 1103527590,
// which shifted by 16 is 16838, giving the byte 0xC6.
std::string Garbage(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// The file a damaged store was moved to, as the log line names it.
std::filesystem::path MovedAside(const testing_support::LogCapture& capture) {
    // LineWith returns the first match, so a capture should span a single Open, or an earlier move
    // hides a later one. With no match the line is empty, find gives npos and the result is an
    // empty path.
    const std::string line = capture.LineWith({"error", "moved it to '"});
    const size_t start = line.find("moved it to '");
    if (start == std::string::npos) {
        return {};
    }
    const size_t from = start + std::string("moved it to '").size();
    // The path runs up to the next quote: "moved it to '/t/p.db'" gives /t/p.db.
    return line.substr(from, line.find('\'', from) - from);
}

// A second connection to the store's file, as another process would have.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database_);
        // Waits up to two seconds for a lock the store holds instead of failing at once.
        sqlite3_busy_timeout(database_, 2000);
    }
    ~OtherConnection() { sqlite3_close(database_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Runs all the statements in a string separated by semicolons and stops at the first that
    // fails.
    bool Run(const std::string& sql) {
        return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // First column of the first row as text, whatever its stored type, so an integer 5 reads as
    // "5". A failed prepare or an empty result leaves "<no row>", which makes the comparison fail
    // visibly.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<no row>";
        if (sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied before the finalize below frees
            // it.
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* database_ = nullptr;
};

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(file)); }
    void TearDown() override { PlayerPrefs::Close(); }
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file));
    }

    testing_support::TempFolder folder;
    // Built from folder, so it must stay declared after it.
    const std::filesystem::path file = folder / "prefs.db";
};

TEST_F(PlayerPrefsTest, ValuesSurviveClosingAndReopening) {
    PlayerPrefs::SetInt("coin", 1234);
    PlayerPrefs::SetInt("debt", -7);
    PlayerPrefs::SetInt("most", INT_MAX);
    PlayerPrefs::SetInt("least", INT_MIN);
    PlayerPrefs::SetFloat("xp", 12.75f);
    // Unlike 12.75, this has no exact binary form, so the exact comparison after reopening shows
    // that the file keeps full float precision.
    PlayerPrefs::SetFloat("tiny", 1.0e-7f);
    PlayerPrefs::SetString("Save_PlayerName", "Ada");
    PlayerPrefs::SetString("PalvexOfflineDate", "");
    // A second write to a key replaces the first, so 1500 must come back and not 1234.
    PlayerPrefs::SetInt("coin", 1500);

    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("debt"), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("most"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("least"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("xp"), 12.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1.0e-7f);
    EXPECT_EQ(PlayerPrefs::GetString("Save_PlayerName", "You"), "Ada");
    EXPECT_TRUE(PlayerPrefs::HasKey("PalvexOfflineDate"));
    // The default differs from the stored empty string, which tells an empty value from a missing
    // key.
    EXPECT_EQ(PlayerPrefs::GetString("PalvexOfflineDate", "unset"), "");
}

TEST_F(PlayerPrefsTest, EveryCommittedChangeToTheFileIsTold) {
    int told = 0;
    // Clears the listener on every way out, a failed assertion included. It is declared after told
    // and so destroyed before it, which keeps the listener from outliving the counter it refers
    // to.
    struct Forget {
        ~Forget() { PlayerPrefs::SetCommitListener({}); }
    } forget;
    PlayerPrefs::SetCommitListener([&told] { ++told; });
    PlayerPrefs::SetInt("coin", 3);
    PlayerPrefs::SetFloat("xp", 1.5f);
    PlayerPrefs::SetString("Save_PlayerName", "Ada");
    EXPECT_EQ(told, 3);
    PlayerPrefs::GetInt("coin");
    PlayerPrefs::HasKey("xp");
    PlayerPrefs::AllValues();
    EXPECT_EQ(told, 3) << "reads are not commits";
    PlayerPrefs::DeleteKey("xp");
    PlayerPrefs::DeleteAll();
    // One notice for each of the two deletions on top of the three writes: 3 + 2 = 5.
    EXPECT_EQ(told, 5);

    // A store in memory has nothing to copy anywhere.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
    PlayerPrefs::SetInt("coin", 4);
    EXPECT_EQ(told, 5);
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("xp", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Save_PlayerName", "You"), "You");
    EXPECT_EQ(PlayerPrefs::GetString("Save_PlayerName"), "");
}

// Reads do not convert between types: the integer 3 is not read as 3.0, nor the text "12" as 12.
// The mismatch is also logged as a warning with the key and the stored type.
TEST_F(PlayerPrefsTest, AValueOfAnotherTypeGivesTheDefault) {
    const testing_support::LogCapture capture;
    PlayerPrefs::SetInt("whole", 3);
    PlayerPrefs::SetFloat("fraction", 1.5f);
    PlayerPrefs::SetString("text", "12");

    EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("whole", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("fraction", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("fraction", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);
    EXPECT_NE(capture.LineWith({"warning", "'fraction'", "a float"}), "");

    // Writing replaces the type along with the value, so the integer read that worked before now
    // gives its default.
    PlayerPrefs::SetString("whole", "now text");
    EXPECT_EQ(PlayerPrefs::GetString("whole"), "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
}

TEST_F(PlayerPrefsTest, DeletingRemovesKeysForGood) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "three");

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must leave the others alone.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    PlayerPrefs::SetInt("b", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 5);
}

TEST_F(PlayerPrefsTest, UnicodeAndEmbeddedNulsRoundTrip) {
    const std::string name = "Zoë 日本語 🙂 — ✓";
    // The length is given because a plain literal would end at the NUL: 6 + 1 + 5 = 12 bytes.
    const std::string withNul("before\0after", 12);
    PlayerPrefs::SetString("名前", name);
    PlayerPrefs::SetString("nul", withNul);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("名前"), name);
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    // A key matches only as a whole, not by its leading characters.
    EXPECT_FALSE(PlayerPrefs::HasKey("名"));
}

TEST_F(PlayerPrefsTest, QuotesInKeysAreOnlyData) {
    // Pasted into a statement, this key would close the string and empty the table. The "coin" row
    // is the witness that it does not.
    const std::string hostile = "x'); DELETE FROM prefs; --";
    const std::string doubleQuoted = "say \"hi\" ' \\";
    PlayerPrefs::SetInt("coin", 77);
    PlayerPrefs::SetInt(hostile, 1);
    PlayerPrefs::SetString(doubleQuoted, hostile);
    PlayerPrefs::DeleteKey("x");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 77);
    EXPECT_EQ(PlayerPrefs::GetInt(hostile), 1);
    EXPECT_EQ(PlayerPrefs::GetString(doubleQuoted), hostile);
    PlayerPrefs::DeleteKey(hostile);
    EXPECT_FALSE(PlayerPrefs::HasKey(hostile));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 77);
}

TEST_F(PlayerPrefsTest, EveryReadAndWriteGoesToTheFile) {
    OtherConnection other(file);
    PlayerPrefs::SetInt("coin", 5);
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'coin'"), "5");

    // A value changed from outside must show at the next read, without reopening, so the store may
    // not answer from a cached copy. The update also needs the store to hold no write transaction
    // open between calls.
    ASSERT_TRUE(other.Run("UPDATE prefs SET value = 9 WHERE key = 'coin'"));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 9);

    ASSERT_TRUE(other.Run("DELETE FROM prefs WHERE key = 'coin'"));
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    EXPECT_EQ(PlayerPrefs::GetInt("coin", -1), -1);
}

TEST_F(PlayerPrefsTest, AFileOfGarbageIsMovedAsideForAFreshStore) {
    PlayerPrefs::Close();
    const std::string garbage = Garbage(8192, 7);
    WriteBytes(file, garbage);
    const testing_support::LogCapture capture;

    ASSERT_TRUE(PlayerPrefs::Open(file));

    const std::filesystem::path moved = MovedAside(capture);
    ASSERT_FALSE(moved.empty()) << "no log line names the moved file";
    EXPECT_EQ(moved.parent_path(), folder.path());
    EXPECT_TRUE(moved.filename().string().starts_with("prefs.db.corrupt-"));
    // The damaged file is kept byte for byte, so nothing is lost even where no row can be
    // recovered.
    EXPECT_EQ(ReadBytes(moved), garbage);
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));

    PlayerPrefs::SetInt("coin", 3);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 3);
}

TEST_F(PlayerPrefsTest, EachDamagedCopyIsKept) {
    std::set<std::filesystem::path> moved;
    for (unsigned round = 0; round < 2; ++round) {
        PlayerPrefs::Close();
        WriteBytes(file, Garbage(4096, round));
        // A new capture for each round, since a shared one would give the first round's path
        // twice.
        const testing_support::LogCapture capture;
        ASSERT_TRUE(PlayerPrefs::Open(file));
        moved.insert(MovedAside(capture));
    }
    // The set drops duplicates, so a reused name would leave one entry here.
    EXPECT_EQ(moved.size(), 2u);
    for (const std::filesystem::path& copy : moved) {
        EXPECT_TRUE(std::filesystem::exists(copy)) << copy;
    }
}

// One way to harm a closed store file. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores. lastRowSurvives says whether the row written last should
// still be found.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> harm;
    bool lastRowSurvives;
};

class DamagedStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, CarriesOverTheRowsStillReadable) {
    constexpr int ROWS = 400;
    // Adding 1000 keeps the keys at equal length, from row-1000 to row-1399, so their text order
    // is also their number order.
    const auto key = [](int i) { return "row-" + std::to_string(1000 + i); };
    // The letter depends on the row, so a value carried over to the wrong key would usually show:
    // row 27 holds 150 times 'b'. The 400 values come to 60,000 bytes, enough to spread over many
    // pages.
    const auto value = [](int i) { return std::string(150, static_cast<char>('a' + i % 26)); };
    for (int i = 0; i < ROWS; ++i) {
        PlayerPrefs::SetString(key(i), value(i));
    }
    // Closed first, so that no open connection writes over the damage.
    PlayerPrefs::Close();
    GetParam().harm(file);
    // Read before Open, which moves this file away and puts a fresh one in its place.
    const std::string damagedBytes = ReadBytes(file);
    const testing_support::LogCapture capture;

    ASSERT_TRUE(PlayerPrefs::Open(file));

    const std::filesystem::path moved = MovedAside(capture);
    ASSERT_FALSE(moved.empty()) << testing::PrintToString(capture.Lines());
    EXPECT_EQ(ReadBytes(moved), damagedBytes);
    int carried = 0;
    for (int i = 0; i < ROWS; ++i) {
        if (PlayerPrefs::HasKey(key(i))) {
            ++carried;
            EXPECT_EQ(PlayerPrefs::GetString(key(i)), value(i)) << key(i);
        }
    }
    // Both bounds matter: none carried would mean nothing was rescued, and all carried would mean
    // the harm missed the rows.
    EXPECT_GT(carried, 0);
    EXPECT_LT(carried, ROWS);
    EXPECT_TRUE(PlayerPrefs::HasKey(key(0)));
    EXPECT_EQ(PlayerPrefs::HasKey(key(ROWS - 1)), GetParam().lastRowSurvives);

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString(key(0)), value(0)) << "carried rows are in the fresh file";
}

constexpr uintmax_t PAGE = 4096;

INSTANTIATE_TEST_SUITE_P(
    PlayerPrefs, DamagedStoreTest,
    ::testing::Values(
        Damage{"CutInHalf",
               [](const std::filesystem::path& file) {
                   std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
               },
               false},
        // One page a quarter of the way in: rows on both sides of it are still readable.
        Damage{"OnePageWiped",
               [](const std::filesystem::path& file) {
                   // Whole-number division lands on a page boundary. A file of 40 pages gives page
                   // 10, so the write starts at byte 40960 and covers exactly one page.
                   const uintmax_t page = std::filesystem::file_size(file) / 4 / PAGE;
                   // Opened for reading as well as writing, because writing alone would empty the
                   // file first.
                   std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
                   bytes.seekp(static_cast<std::streamoff>(page * PAGE));
                   bytes << Garbage(PAGE, 3);
               },
               true}),
    [](const auto& info) { return std::string(info.param.name); });

// The key index swapped with another table's: every page is sound, so only the full check sees
// that the index no longer matches the rows, and without it every read by key would miss.
TEST_F(PlayerPrefsTest, AKeyIndexOutOfStepWithItsRowsCountsAsDamage) {
    PlayerPrefs::SetInt("coin", 500);
    PlayerPrefs::SetString("Save_PlayerName", "Mara");
    PlayerPrefs::Close();
    {
        // The block closes this connection before the store opens the file again.
        OtherConnection other(file);
        // Leaves write-ahead logging if the file used it, so the edits below land in the main
        // file.
        ASSERT_TRUE(other.Run("PRAGMA journal_mode=DELETE"));
        // The same key declaration gives decoy an automatic index of the same shape, but with
        // three keys that prefs does not hold.
        ASSERT_TRUE(other.Run("CREATE TABLE decoy (key TEXT PRIMARY KEY NOT NULL);"
                              "INSERT INTO decoy VALUES ('a'), ('b'), ('c')"));
        const std::string ours = other.Text(
            "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'");
        const std::string theirs = other.Text(
            "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_decoy_1'");
        // SQLite refuses to update sqlite_master without this setting. Both entries are changed,
        // so each root page still has one owner and the page structure stays valid.
        ASSERT_TRUE(other.Run("PRAGMA writable_schema=ON;"
                              "UPDATE sqlite_master SET rootpage = " +
                              theirs +
                              " WHERE name = 'sqlite_autoindex_prefs_1';"
                              "UPDATE sqlite_master SET rootpage = " +
                              ours + " WHERE name = 'sqlite_autoindex_decoy_1'"));
    }
    const testing_support::LogCapture capture;

    ASSERT_TRUE(PlayerPrefs::Open(file));

    EXPECT_FALSE(MovedAside(capture).empty()) << testing::PrintToString(capture.Lines());
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("Save_PlayerName"), "Mara");
    // A write and a read by key after reopening show that the rebuilt index works.
    PlayerPrefs::SetInt("coin", 650);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 650);
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    PlayerPrefs::Close();
    WriteBytes(folder / "blocker", "a file where a folder should be");
    // A plain file sits where a parent folder is needed, so the folder cannot be created.
    const std::filesystem::path unreachable = folder / "blocker" / "data" / "prefs.db";
    const testing_support::LogCapture capture;

    EXPECT_FALSE(PlayerPrefs::Open(unreachable));

    EXPECT_NE(capture.LineWith({"error", "memory"}), "");
    // Open returned false, yet the store must still take and return values for the session.
    PlayerPrefs::SetInt("coin", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 4);
    EXPECT_FALSE(std::filesystem::exists(unreachable));
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsLeftAlone) {
    PlayerPrefs::Close();
    const std::filesystem::path occupied = folder / "occupied.db";
    // SQLite cannot open a folder as a database. That is a failure to open and not damage, so
    // nothing may be moved aside.
    std::filesystem::create_directory(occupied);
    WriteBytes(occupied / "keep.txt", "mine");
    const testing_support::LogCapture capture;

    EXPECT_FALSE(PlayerPrefs::Open(occupied));

    EXPECT_NE(capture.LineWith({"error", "occupied.db", "memory"}), "");
    EXPECT_EQ(MovedAside(capture), std::filesystem::path());
    EXPECT_EQ(ReadBytes(occupied / "keep.txt"), "mine");
    PlayerPrefs::SetString("name", "still works");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "still works");
}

// A write the disk refuses (full, here by a limit on file sizes) moves the session's values to
// memory: everything stays readable, the refused value included, and the file keeps what it had.
TEST_F(PlayerPrefsTest, AWriteTheDiskRefusesKeepsTheSessionInMemory) {
    PlayerPrefs::SetInt("coin", 500);
    PlayerPrefs::SetString("Save_PlayerName", "Mara");
    // Both values must be in the file before the limit drops, as the end of the test reads them
    // back from there.
    PlayerPrefs::Save();
    const testing_support::LogCapture capture;
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // By default this signal ends the process. Ignored, it lets the oversized write fail with an
    // error the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays as it was, so the old limit can be
    // restored without extra rights.
    const rlimit full{64 * 1024, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    // Four times the 64 KiB limit, so this value cannot fit in the file.
    const std::string large(256 * 1024, 'x');

    PlayerPrefs::SetString("large", large);
    // Comes after the refused write, so it reaches only the copy in memory.
    PlayerPrefs::SetInt("coin", 650);
    ::setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_NE(capture.LineWith({"error", "cannot write", "memory"}), "");
    EXPECT_EQ(PlayerPrefs::GetString("large"), large);
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 650);
    EXPECT_EQ(PlayerPrefs::GetString("Save_PlayerName"), "Mara");
    // Goes back to the file, where coin is still 500 because the 650 was never written there.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("Save_PlayerName"), "Mara");
}

} // namespace
