/*
 * Reports broken engine rules through spdlog; whether a failed check stops the program or returns
 * false is fixed at compile time by NDEBUG.
 */
#include "engine/core/ProgrammerError.h"

#include <cstdlib>
#include <spdlog/spdlog.h>

namespace engine {

void ProgrammerError(const std::string_view what) {
    spdlog::critical("programmer error: {}", what);
    // abort() flushes nothing, so a buffered message would be lost without this.
    spdlog::default_logger()->flush();
    std::abort();
}

bool DebugCheck(const bool holds, const std::string_view what) {
    if (holds) {
        return true;
    }
#ifndef NDEBUG
    ProgrammerError(what);
#else
    spdlog::error("programmer error: {}", what);
    return false;
#endif
}

} // namespace engine
