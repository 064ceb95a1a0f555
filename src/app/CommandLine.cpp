/*
 * Turns the argument list into an Options value and decides whether the program should run at all.
 * CLI11 fills most fields directly while it parses and refuses single values that are out of range
 * or options that cannot go together. What it cannot express is checked afterwards: the window
 * size, read as text and split here, and combinations that depend on several values at once.
 * Either check prints to stderr and gives ExitFailure, so a caller should use the options only
 * when the outcome is Run.
 */
#include "app/CommandLine.h"

#include "engine/render/QualitySettings.h"
#include "game/core/ABTestRemoteConfig.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

namespace app {

namespace {

// GL refuses framebuffers beyond about this; a side of 0 draws nothing at all.
constexpr int MIN_WINDOW_SIDE = 16;
constexpr int MAX_WINDOW_SIDE = 8192;

// The pattern must match the whole text, and its limit of five digits keeps std::stoi from
// overflowing. The range is checked separately: 15x600 matches but is refused because 15 is below
// 16, and 100000x500 does not match at all. Both sides are stored only after every check has
// passed, so a refused size leaves the options as they were.
bool ParseWindowSize(const std::string& text, Options& options) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return false;
    }
    const int width = std::stoi(match[1]);
    const int height = std::stoi(match[2]);
    if (width < MIN_WINDOW_SIDE || height < MIN_WINDOW_SIDE || width > MAX_WINDOW_SIDE ||
        height > MAX_WINDOW_SIDE) {
        return false;
    }
    options.windowWidth = width;
    options.windowHeight = height;
    return true;
}

// CLI11 takes the returned string as the error message and an empty one as acceptance, so a bad
// assignment is refused during parsing, before any flag is applied.
const CLI::Validator FLAG_ASSIGNMENT(
    [](const std::string& assignment) {
        return game::ABTestRemoteConfig::ProblemWithFlag(assignment);
    },
    "NAME=VALUE");

// A run with neither a window nor an end of its own would step frames until killed.
bool EndsByItself(const Options& options) {
    // A level count is enough here because the parser accepts --levels only together with
    // --autoplay.
    return options.frames || options.levels || !options.screenshot.empty() ||
           !options.replay.empty();
}

// What makes these options a run that cannot do what was asked, or empty.
std::string ProblemWithRun(const Options& options) {
    if (options.headless && !EndsByItself(options)) {
        return "--headless runs until it is stopped: add --frames N, --autoplay --levels N or "
               "--screenshot FILE";
    }
    if (!options.report.empty() && !options.autoplay && options.record.empty() &&
        options.replay.empty()) {
        return "--report needs --autoplay, --record FILE or --replay FILE";
    }
    // An equal count is allowed, since the frame loop looks for a due screenshot before it asks
    // whether frames are left. With the default atFrame of 30, --frames 30 passes and --frames 20
    // is refused.
    if (!options.screenshot.empty() && options.frames && *options.frames < options.atFrame) {
        return "--frames " + std::to_string(*options.frames) +
               " ends the run before the screenshot at frame " + std::to_string(options.atFrame);
    }
    return {};
}

} // namespace

ParseOutcome ParseCommandLine(int argc, char** argv, Options& options,
                              const ProgramDescription& program) {
    CLI::App cli{"slapstreet: a one-finger street runner"};
    // The footer is handed over as a function, so CLI11 calls it only when help is really printed
    // and an ordinary start does not pay for building the text.
    if (program.helpFooter) {
        cli.footer(program.helpFooter);
    }
    std::string window;
    // Copied before parsing, program name included, so the list is complete whatever the parser
    // makes of it.
    options.commandLine.assign(argv, argv + argc);
    cli.add_option("--scene", options.scene, "Start in this scene instead of the loading scene");
    cli.add_flag("--headless", options.headless, "No window and no sound card; fixed frame time");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::PositiveNumber);
    CLI::Option* autoplay =
        cli.add_flag("--autoplay", options.autoplay, "Let the bot hold the finger");
    cli.add_option("--levels", options.levels,
                   "With --autoplay: stop after this many level attempts")
        ->check(CLI::PositiveNumber)
        ->needs(autoplay);
    cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_option("--data-dir", options.dataDir, "Folder of the stored progress and analytics");
    cli.add_option("--flags", options.flagsFile,
                   "Remote flags JSON file, or 'defaults' for the record's own defaults");
    cli.add_option("--flag", options.flags, "Set one remote flag: NAME=VALUE (repeatable)")
        ->check(FLAG_ASSIGNMENT);
    cli.add_option("--ads", options.ads, "Advert availability")
        ->check(CLI::IsMember({"available", "none", "random"}));
    cli.add_option("--platform", options.platform, "Behave as on this platform")
        ->check(CLI::IsMember({"android", "desktop"}));
    cli.add_flag("--offline", options.offline, "Report no internet connection");
    cli.add_option("--language", options.language, "System language (for example en, ja, pt)");
    // The upper limit follows the preset list: with four presets the accepted steps are 0 to 3.
    const int steps = static_cast<int>(engine::QualitySettings::presets().size());
    cli.add_option("--quality", options.quality,
                   "Hold the graphics at this step, 0 the cheapest (default: the best, lowered "
                   "while frames are slow)")
        ->check(CLI::Range(0, steps - 1));
    CLI::Option* windowOption =
        cli.add_option("--window", window, "Window size WxH (default 540x1110, or as last left)");
    cli.add_flag("--fullscreen", options.fullscreen,
                 "Start in full screen (F11 switches while playing)");
    CLI::Option* screenshot = cli.add_option("--screenshot", options.screenshot,
                                             "Write a PNG of frame --at-frame and exit");
    cli.add_option("--at-frame", options.atFrame, "Frame of the screenshot")
        ->check(CLI::PositiveNumber)
        ->needs(screenshot);
    cli.add_option("--report", options.report,
                   "With --autoplay, --record or --replay: one JSON line per level attempt");
    cli.add_option("--bot-policy", options.botPolicy, "With --autoplay: accept or decline offers")
        ->check(CLI::IsMember({"accept", "decline", "random"}))
        ->needs(autoplay);
    CLI::Option* record = cli.add_option("--record", options.record,
                                         "Write this run to a replay file as it is played");
    CLI::Option* replay = cli.add_option(
        "--replay", options.replay,
        "Play a replay file back (with its own seed, flags, settings and stored progress)");
    // One run either writes a recording or plays one, not both.
    record->excludes(replay);
    // These options would compete with what the replay brings along, so they are refused rather
    // than ignored. get_option throws for a name that has not been registered, so this loop has to
    // stay below the add_option calls, and renaming an option means changing it here too. Options
    // left off the list, such as --headless, --quality and --report, still work with a replay.
    for (const char* recorded :
         {"--autoplay", "--levels", "--bot-policy", "--seed", "--data-dir", "--flags", "--flag",
          "--ads", "--platform", "--offline", "--language", "--scene", "--window", "--frames"}) {
        replay->excludes(cli.get_option(recorded));
    }
    if (!program.version.empty()) {
        cli.set_version_flag("--version", program.version,
                             "Print the version and the commit, and exit");
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version also arrive here as exceptions. exit prints the matching text and
        // returns 0 for those two, and another code for real errors, which is what separates the
        // two outcomes.
        return cli.exit(error) == 0 ? ParseOutcome::ExitSuccess : ParseOutcome::ExitFailure;
    }
    // Counts the option itself rather than comparing sizes, so asking for exactly 540x1110 still
    // overrides the stored window.
    options.windowGiven = windowOption->count() > 0;
    if (!window.empty() && !ParseWindowSize(window, options)) {
        std::fprintf(stderr,
                     "--window: expected WxH such as 540x1110, each side 16 to 8192, got '%s'\n",
                     window.c_str());
        return ParseOutcome::ExitFailure;
    }
    if (const std::string problem = ProblemWithRun(options); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return ParseOutcome::ExitFailure;
    }
    return ParseOutcome::Run;
}

} // namespace app
