/*
 * Runs the whole application inside the test process and judges it by exit code, written PNG,
 * standard error and log. The ScreenshotRun fixture fills one set of options for a small headless
 * run of the demo scene, and each test changes what it needs before calling RunApplication. The
 * WindowOption table stands apart: it goes through the command line parser only.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // Returns 0xRRGGBB; x and y must lie inside the picture. At width 180, pixel (90, 2) starts at
    // byte (2 * 180 + 90) * 3 = 1350.
    std::uint32_t At(int x, int y) const {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3u;
        return (static_cast<std::uint32_t>(rgb[i]) << 16) |
               (static_cast<std::uint32_t>(rgb[i + 1]) << 8) | rgb[i + 2];
    }
};

// A file whose header cannot be read gives a 0 by 0 picture, which the caller's size checks catch
// before any pixel is looked up.
Picture ReadPng(const std::filesystem::path& file) {
    Picture picture;
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&reader, file.string().c_str()) == 0) {
        return picture;
    }
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer from it. libpng converts the
    // file to this format, so At can count on three bytes a pixel.
    reader.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(reader.width);
    picture.height = static_cast<int>(reader.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(reader));
    // A row stride of 0 asks for tightly packed rows, as the index in At assumes.
    png_image_finish_read(&reader, nullptr, picture.rgb.data(), 0, nullptr);
    return picture;
}

class ScreenshotRun : public ::testing::Test {
protected:
    ScreenshotRun() {
        options.scene = "demo";
        options.headless = true;
        options.seed = 1;
        options.dataDir = (folder / "data").string();
        options.windowWidth = 180;
        options.windowHeight = 370;
        options.atFrame = 5;
    }

    const testing_support::TempFolder folder;
    app::Options options;
};

TEST_F(ScreenshotRun, HeadlessWithAScreenshotWritesAPictureOfTheDemoScene) {
    options.screenshot = (folder / "shot.png").string();
    ASSERT_EQ(app::RunApplication(options), 0);

    const Picture picture = ReadPng(options.screenshot);
    ASSERT_EQ(picture.width, 180);
    ASSERT_EQ(picture.height, 370);
    std::set<std::uint32_t> colours;
    // Every third pixel is enough: 60 columns by 124 rows give 7440 samples, while a cleared
    // screen would yield a single colour.
    for (int y = 0; y < picture.height; y += 3) {
        for (int x = 0; x < picture.width; x += 3) {
            colours.insert(picture.At(x, y));
        }
    }
    EXPECT_GT(colours.size(), 100u) << "a scene, not a cleared screen";
    const std::uint32_t sky = picture.At(picture.width / 2, 2);
    EXPECT_GT(sky & 0xff, (sky >> 16) & 0xff) << "the top of the picture is blue sky";
}

// The parent folder does not exist, so the file cannot be created, and the run has to report that
// through its exit code.
TEST_F(ScreenshotRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    options.screenshot = (folder / "no-such-folder" / "shot.png").string();
    EXPECT_EQ(app::RunApplication(options), 1);
}

TEST_F(ScreenshotRun, WithoutADisplayTheRunSaysSoAndSuggestsHeadless) {
    // Override priority beats an SDL_VIDEODRIVER environment variable, so SDL looks for a driver
    // that does not exist wherever the test runs.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-display", SDL_HINT_OVERRIDE);
    options.headless = false;
    options.frames = 1;
    ::testing::internal::CaptureStderr();
    const int exitCode = app::RunApplication(options);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The hint is global to the process, so it is reset before the checks to let later windowed
    // tests find the real driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

struct WindowArgument {
    const char* name;
    const char* text;
    app::ParseOutcome outcome;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const WindowArgument& argument) {
    return out << argument.text;
}

class WindowOption : public ::testing::TestWithParam<WindowArgument> {};

// argv needs writable char pointers, hence the local strings instead of literals.
TEST_P(WindowOption, IsReadAsWidthByHeight) {
    std::string program = "slapstreet";
    std::string flag = "--window";
    std::string value = GetParam().text;
    char* argv[] = {program.data(), flag.data(), value.data()};
    app::Options options;
    EXPECT_EQ(app::ParseCommandLine(3, argv, options), GetParam().outcome);
    EXPECT_EQ(options.windowWidth, GetParam().width);
    EXPECT_EQ(options.windowHeight, GetParam().height);
}

// Refused rows expect 540 by 1110, the values Options starts with, so a bad size must not leave
// one side changed. "720" has no second side, and 99999 is past the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowOption,
    ::testing::Values(
        WindowArgument{"Accepted", "720x1480", app::ParseOutcome::Run, 720, 1480},
        WindowArgument{"WithoutHeight", "720", app::ParseOutcome::ExitFailure, 540, 1110},
        WindowArgument{"ZeroSides", "00x00", app::ParseOutcome::ExitFailure, 540, 1110},
        WindowArgument{"TooWide", "99999x100", app::ParseOutcome::ExitFailure, 540, 1110}));

} // namespace

TEST_F(ScreenshotRun, AWindowedRunEndsWithTheMeanWorkOfItsFrames) {
    // Created before the run so that it is listening when the closing line is logged.
    testing_support::LogCapture log;
    options.headless = false;
    options.frames = 12;
    ASSERT_EQ(app::RunApplication(options), 0);
    const std::string line = log.LineWith({"frame work: mean ", " ms over 12 frames at quality "});
    ASSERT_FALSE(line.empty()) << "the desktop's measure the browser's page is compared with";
    // Skips the five characters of "mean "; stod then reads the number and stops at the space
    // before "ms". The check above ensures there is a line to cut.
    const double mean = std::stod(line.substr(line.find("mean ") + 5));
    EXPECT_GT(mean, 0.0);
    EXPECT_LT(mean, 10000.0);
}
