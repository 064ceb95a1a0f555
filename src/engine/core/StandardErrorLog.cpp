/*
 * Replaces spdlog's default logger with one that writes to standard error, carrying over the old
 * logger's name and level so filtering stays the same.
 */
#include "engine/core/StandardErrorLog.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

void LogToStandardError() {
    const auto previous = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>(
        previous->name(), std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_level(previous->level());
    spdlog::set_default_logger(std::move(logger));
}

} // namespace engine
