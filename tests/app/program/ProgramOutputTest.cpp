/*
 * Launches the built program through the shell and checks what a caller sees: its exit code and
 * the text on each output stream. RunProgram sends the two streams to files in a temporary folder
 * and reads them back once the program has ended; the tests then look for fragments in the
 * resulting Finished. Successful runs, --help and --version exit with 0, refused arguments with 2.
 */
#include "support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Finished {
    // -1 stands for a command that did not exit normally, a value no real exit status (0 to 255)
    // can take.
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real program with these arguments, keeping its two output streams apart.
Finished RunProgram(const testing_support::TempFolder& folder, const std::string& arguments,
                    const std::string& environment = {}) {
    // The environment text goes right in front of the quoted program path, so a non-empty one must
    // end with a space. The arguments go in unquoted for the shell to split, so callers put quotes
    // around paths themselves.
    const std::string command = environment + "'" + SLAPSTREET_PROGRAM + "' " + arguments + " >'" +
                                (folder / "out").string() + "' 2>'" + (folder / "err").string() +
                                "'";
    Finished finished;
    const int status = std::system(command.c_str());
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A second run in the same folder overwrites both files, so their text is copied into the
    // result here.
    finished.out = ReadAll(folder / "out");
    finished.err = ReadAll(folder / "err");
    return finished;
}

TEST(ProgramOutput, LogLinesGoToStandardErrorAndLeaveStandardOutputEmpty) {
    const testing_support::TempFolder folder;
    const Finished run = RunProgram(folder, "--headless --frames 3 --seed 7 --data-dir '" +
                                                (folder / "data").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("seed 7"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("stopped after 3 frames"), std::string::npos) << run.err;
}

TEST(ProgramOutput, ARefusedCommandLineExitsWithTwoAndSaysWhy) {
    const testing_support::TempFolder folder;
    const Finished run = RunProgram(folder, "--headless");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--frames N"), std::string::npos) << run.err;
}

TEST(ProgramOutput, VersionPrintsTheVersionAndTheCommit) {
    const testing_support::TempFolder folder;
    const Finished run = RunProgram(folder, "--version");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("slapstreet 0.1.0 (commit "), std::string::npos) << run.out;
    // A blank commit would print as "(commit )", which the check above would still accept.
    EXPECT_EQ(run.out.find("commit )"), std::string::npos) << "the commit is never blank";
}

TEST(ProgramOutput, HelpListsTheScenesAndTheDataFolder) {
    const testing_support::TempFolder folder;
    const std::string home = (folder / "home").string();
    const Finished run = RunProgram(folder, "--help", "XDG_DATA_HOME='" + home + "' ");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& piece :
         std::vector<std::string>{"MainScene", "LoadingScene", "gallery", "--fullscreen",
                                  "--replay", home + "/slapstreet"}) {
        EXPECT_NE(run.out.find(piece), std::string::npos) << piece << " in " << run.out;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "home")) << "help creates no folder";
}

// A replay cut short is refused before anything is opened, with the reason.
TEST(ProgramOutput, ATruncatedReplayIsRefusedWithAClearMessage) {
    const testing_support::TempFolder folder;
    const std::string recording = (folder / "run.replay").string();
    const Finished recorded = RunProgram(
        folder, "--headless --autoplay --levels 1 --seed 3 --record '" + recording + "'");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    std::string text = ReadAll(recording);
    // Drops the closing line, which begins with {"end", and keeps the events before it.
    text.resize(text.rfind("{\"end\""));
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program reads it.
    std::ofstream(folder / "cut.replay") << text;
    const Finished run =
        RunProgram(folder, "--headless --replay '" + (folder / "cut.replay").string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("event list is cut short"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("stopped after"), std::string::npos) << "no frame ran: " << run.err;
}

} // namespace
