#include "HostileRun.h"

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace hostile_test {
namespace {

constexpr int STORED_COINS = 500;
constexpr int STORED_LEVEL = 3;

// A small RAM disk on the data folder, when this process may mount one (root with the right to
// mount, as on the project's machines); the tests fall back to a simulation elsewhere.
class DataMount {
public:
    DataMount(const std::filesystem::path& at, const char* size) : at_(at) {
        std::filesystem::create_directories(at_);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~DataMount() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    DataMount(const DataMount&) = delete;
    DataMount& operator=(const DataMount&) = delete;

    bool mounted() const { return mounted_; }
    bool MakeReadOnly() {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    bool MakeWritable() { return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT, nullptr) == 0; }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

// Files may not grow past this many bytes while it lives: every write of the store beyond it
// fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

void StoreProgress(const std::filesystem::path& data) {
    RawStore store(data / "prefs.db");
    store.Put("coin", 0, std::to_string(STORED_COINS));
    store.Put("cl", 0, std::to_string(STORED_LEVEL));
    store.Put("KelvariConsent", 0, "1");
}

// Fills the disk under `folder` until it takes no more.
void FillDisk(const std::filesystem::path& folder) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        filler.flush();
    }
}

class HostileFolder : public HostileRun {};

// A data folder on a read-only disk: the game starts from what the store holds, plays on with
// the session in memory, says so, and leaves the file as it was.
TEST_F(HostileFolder, ReadOnlyFolderPlaysFromWhatItHolds) {
    DataMount disk(DataFolder(), "4m");
    if (!disk.mounted()) {
        // No mount here: a data folder that cannot be made at all.
        std::ofstream(Folder() / "blocker") << "a file where the data folder's parent should be";
        app::Options options = OptionsFor(1);
        options.dataDir = (Folder() / "blocker" / "data").string();
        RecordProperty("simulated", "data folder under a plain file");
        ASSERT_EQ(Play(options), 0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(log.LineWith({"error", "prefs:", "memory"}), "");
        return;
    }
    StoreProgress(DataFolder());
    ASSERT_TRUE(disk.MakeReadOnly());

    ASSERT_EQ(Play(OptionsFor(1)), 0);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["cl"], STORED_LEVEL);
    // Coins the bot spent on upgrades before the run are not lost.
    EXPECT_GE(lines[0]["coinBalance"].get<int>() + lines[0]["spent"].get<int>(), STORED_COINS);
    EXPECT_NE(log.LineWith({"error", "prefs:", "memory"}), "");
    ASSERT_TRUE(disk.MakeWritable());
    RawStore store(DataFolder() / "prefs.db");
    EXPECT_EQ(store.Integer("coin"), STORED_COINS);
    EXPECT_EQ(store.Integer("cl"), STORED_LEVEL);
}

// A full disk: the store cannot take the level's coins (or even its write-ahead log), so the
// session keeps its values in memory, says so, and the file keeps what it held.
TEST_F(HostileFolder, FullDiskKeepsTheSessionAndTheFile) {
    DataMount disk(DataFolder(), "256k");
    std::optional<FileSizeLimit> limit;
    if (disk.mounted()) {
        StoreProgress(DataFolder());
        FillDisk(DataFolder());
    } else {
        StoreProgress(DataFolder());
        RecordProperty("simulated", "file size limit");
        limit.emplace(64 * 1024);
    }

    const int exitCode = Play(OptionsFor(2));
    limit.reset();

    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["cl"], STORED_LEVEL);
    // Coins spent on upgrades before the second run are not lost.
    EXPECT_GE(lines[1]["coinBalance"].get<int>() + lines[1].value("spent", 0),
              lines[0]["coinBalance"].get<int>());
    const bool completedFirst = lines[0]["result"] == "complete" ||
                                lines[0]["result"] == "revived-complete" ||
                                lines[0]["result"] == "skipped";
    EXPECT_EQ(lines[1]["cl"], STORED_LEVEL + (completedFirst ? 1 : 0)) << "progress in memory";
    EXPECT_NE(log.LineWith({"error", "prefs: cannot", "memory"}), "");
    std::filesystem::remove(DataFolder() / "filler");
    RawStore store(DataFolder() / "prefs.db");
    EXPECT_GE(store.Integer("coin"), STORED_COINS);
    EXPECT_GE(store.Integer("cl"), STORED_LEVEL);
}

} // namespace
} // namespace hostile_test
