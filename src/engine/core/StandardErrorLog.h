#pragma once

namespace engine {

// Sends every log line to standard error, leaving standard output to what a program prints
// (a benchmark's JSON, a report piped on).
void LogToStandardError();

} // namespace engine
