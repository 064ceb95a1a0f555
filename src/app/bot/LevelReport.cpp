/*
 * Turns level records into JSON and appends them to a report file, one line each. Open checks the
 * path and empties the file before a report object exists, so a report always starts with an
 * opened stream. Write then serialises, echoes, stores and flushes each record in turn.
 */
#include "app/bot/LevelReport.h"

#include <cerrno>
#include <cstring>
#include <spdlog/spdlog.h>

namespace app::bot {

namespace {

// An absent value becomes null instead of a missing key, so every line has the same set of
// top-level keys.
template <typename T> nlohmann::ordered_json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

} // namespace

nlohmann::ordered_json ToJson(const LevelRecord& record) {
    nlohmann::ordered_json line;
    line["seed"] = record.seed;
    line["cl"] = record.cl;
    line["bossMode"] = record.bossMode;
    line["bonusMode"] = record.bonusMode;
    line["gangMode"] = record.gangMode;
    line["difficulty"] = record.difficulty;
    line["winStreak"] = record.winStreak;
    line["finishZ"] = record.finishZ;
    line["env"] = record.env;
    line["totalPedCount"] = record.totalPedCount;
    line["totalSlapCount"] = record.totalSlapCount;
    line["earnedBefore"] = OrNull(record.earnedBefore);
    line["earnedAfter"] = OrNull(record.earnedAfter);
    line["platform"] = OrNull(record.platform);
    line["multiplier"] = OrNull(record.multiplier);
    line["result"] = record.result;
    line["cause"] = OrNull(record.cause);
    line["coinBalance"] = record.coinBalance;
    // Started as an object so that a record without upgrades gives {} and not null; the items
    // below start as an array for the same reason.
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
    for (const auto& [id, level] : record.upgrades) {
        upgrades[id] = level;
    }
    line["upgrades"] = upgrades;
    line["spent"] = record.spent;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const LevelRecord::WornItem& item : record.items) {
        items.push_back({{"category", item.category}, {"name", item.name}, {"id", item.id}});
    }
    line["items"] = items;
    line["allies"] = record.allies;
    line["vases"] = record.vases;
    line["frames"] = record.frames;
    line["wallSeconds"] = record.wallSeconds;
    line["keys"] = record.keys;
    line["chestPrizes"] = record.chestPrizes;
    line["rank"] = record.rank;
    return line;
}

std::unique_ptr<LevelReport> LevelReport::Open(const std::filesystem::path& path,
                                               std::string& error) {
    if (path.empty()) {
        error = "the report needs a file name";
        return nullptr;
    }
    std::error_code code;
    // The error_code overload does not throw, and a path that does not exist yet simply counts as
    // no folder.
    if (std::filesystem::is_directory(path, code)) {
        error = "cannot write the report '" + path.string() + "': it is a folder";
        return nullptr;
    }
    // Cleared first so that a reason left by an earlier call is not blamed for this failure.
    errno = 0;
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file) {
        const int reason = errno;
        error = "cannot write the report '" + path.string() +
                "': " + (reason != 0 ? std::strerror(reason) : "open failed");
        return nullptr;
    }
    return std::unique_ptr<LevelReport>(new LevelReport(path, std::move(file)));
}

bool LevelReport::Write(const LevelRecord& record) {
    // Without an indent dump stays on one line and escapes line breaks inside strings, which keeps
    // one record to a line.
    const std::string line = ToJson(record).dump();
    if (echo_) {
        echo_(line);
    }
    file_ << line << '\n';
    file_.flush();
    // Flushing first brings a buffered write error out in this call. The stream's failed state is
    // not cleared, so later writes return false too.
    if (!file_) {
        spdlog::error("could not write a line to the report '{}'", path_.string());
        return false;
    }
    return true;
}

} // namespace app::bot
