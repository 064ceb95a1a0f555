#pragma once

#include <algorithm>
#include <memory>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>
#include <vector>

namespace core_test {

// Collects what is logged while it lives, as "level message" lines.
class LogCapture {
public:
    explicit LogCapture(size_t lines = 256)
        : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(lines)) {
        sink_->set_pattern("%l %v");
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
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

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

} // namespace core_test
