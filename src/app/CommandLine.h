#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string scene;
    bool headless = false;
    std::optional<int> frames;
    bool autoplay = false;
    std::optional<int> levels;
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string flagsFile;
    std::vector<std::string> flags;
    std::string ads = "available";
    std::string platform;
    bool offline = false;
    std::string language;
    // The graphics step to hold; otherwise the best, lowered while frames are slow.
    std::optional<int> quality;
    int windowWidth = 540;
    int windowHeight = 1110;
    // --window was given, so the stored window size does not apply.
    bool windowGiven = false;
    bool fullscreen = false;
    std::string screenshot;
    int atFrame = 30;
    std::string report;
    std::string botPolicy = "accept";
    std::string record;
    std::string replay;
    // The whole command line, as a replay file keeps it.
    std::vector<std::string> commandLine;
};

enum class ParseOutcome { Run, ExitSuccess, ExitFailure };

// What --version and --help say beyond the options; the program's own build fills it.
struct ProgramDescription {
    std::string version;
    std::function<std::string()> helpFooter;
};

// Reads the command line into `options`; prints help, the version or the error itself.
ParseOutcome ParseCommandLine(int argc, char** argv, Options& options,
                              const ProgramDescription& program = {});

} // namespace app
