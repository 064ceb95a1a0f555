/*
 * Starts the application with a content catalogue that has a single entry filled in, and checks
 * that it gives up with exit code 1, names the five absent entries and leaves neither a store nor
 * a report behind.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "game/core/ContentCatalogue.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Content that forgot its screens: the run must refuse to start rather than fail at the first
// advert or consent screen.
TEST(IncompleteContent, StopsTheRunBeforeAnythingIsOpenedNamingWhatIsMissing) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("slapstreet-incomplete-content-" + std::to_string(::getpid()));
    // The process id keeps parallel runs apart; a folder left by an earlier process with the same
    // id is removed first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    app::Options options;
    options.headless = true;
    // Bounds the run should it start after all.
    options.frames = 10;
    options.dataDir = (folder / "data").string();
    options.report = (folder / "report.jsonl").string();
    options.autoplay = true;
    game::ContentCatalogue catalogue;
    catalogue.locomotionClips = []() -> const game::LocomotionClips& {
        // The getter returns a reference, so the clips have to outlive the call.
        static const game::LocomotionClips clips;
        return clips;
    };

    const testing_support::LogCapture log;
    ::testing::internal::CaptureStderr();
    const int exitCode = app::RunApplication(options, catalogue);
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(said.find("catalogue incomplete"), std::string::npos) << said;
    EXPECT_TRUE(log.Contains("missing: bodies, athleticShirt, keyCarrierShirt, advertOverlay, "
                             "consentPanel"))
        << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "prefs.db"));
    EXPECT_FALSE(std::filesystem::exists(folder / "report.jsonl"));
    std::filesystem::remove_all(folder);
}

} // namespace
