#pragma once

#include <string_view>

namespace engine {

// Programmer errors are kept apart from bad data. Bad data (a corrupt value, a missing file) is
// logged and met with safe defaults; a call that breaks the engine's rules is a fault in the
// code, and a debug build stops on it at once, where it is found.

// Logs `what` and stops the program, in every build: for a call with no safe way on.
[[noreturn]] void ProgrammerError(std::string_view what);

// When `holds` is false, a debug build stops like ProgrammerError; a release build logs `what`
// and returns false so the caller takes its safe way on.
bool DebugCheck(bool holds, std::string_view what);

} // namespace engine
