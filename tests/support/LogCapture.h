/*
 * Lets a test read back what went through spdlog's default logger. The constructor attaches a ring
 * buffer sink, the queries each search a fresh snapshot of it, and the destructor detaches it.
 * Messages the logger's own level filters out never arrive.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Collects what is logged while it lives, as "level message" lines.
class LogCapture {
public:
    // Once `lines` messages are held, each new one pushes out the oldest, so counts and searches
    // cover only the latest.
    explicit LogCapture(size_t lines = 512)
        : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(lines)) {
        sink_->set_pattern("%l %v");
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
    // A copy would share the sink, and the first one destroyed would detach it for both.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const { return sink_->last_formatted(); }

    // The first line that holds every one of the pieces, or empty.
    std::string LineWith(std::initializer_list<std::string_view> pieces) const {
        for (const std::string& line : Lines()) {
            if (std::all_of(pieces.begin(), pieces.end(), [&line](std::string_view piece) {
                    return line.find(piece) != std::string::npos;
                })) {
                return line;
            }
        }
        return {};
    }

    bool Contains(std::string_view text) const { return !LineWith({text}).empty(); }

    size_t CountAtLevel(std::string_view level) const {
        const std::vector<std::string> lines = Lines();
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [level](const std::string& line) {
                // The match is at position 0 with a space added, so "error" counts "error disk
                // full" but not "info error seen".
                return line.rfind(std::string(level) + " ", 0) == 0;
            }));
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

} // namespace testing_support
