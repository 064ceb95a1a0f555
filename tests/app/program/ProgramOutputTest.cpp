#include "support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Finished {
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
Finished RunProgram(const testing_support::TempFolder& folder, const std::string& arguments) {
    const std::string command = std::string("'") + SLAPSTREET_PROGRAM + "' " + arguments + " >'" +
                                (folder / "out").string() + "' 2>'" + (folder / "err").string() +
                                "'";
    Finished finished;
    const int status = std::system(command.c_str());
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

} // namespace
