#include "HostileRun.h"
#include "game/core/ABTestRemoteConfig.h"

#include <cstdlib>

namespace hostile_test {
namespace {

// Sets an environment variable, or removes it with nullptr, for one test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class HostileEnvironment : public HostileRun {};

// Every field of the flags file of a type it cannot have: each is named in a log line and the
// level is played with the record's defaults.
TEST_F(HostileEnvironment, FlagsFileWithEveryFieldOfTheWrongType) {
    const nlohmann::json defaults = game::ABTestRemoteConfig{}.ToJson();
    const std::vector<nlohmann::json> wrong = {nlohmann::json(7),        nlohmann::json("yes"),
                                               nlohmann::json(nullptr),  nlohmann::json::array(),
                                               nlohmann::json::object(), nlohmann::json(0.5)};
    nlohmann::json flags = nlohmann::json::object();
    size_t index = 0;
    for (const auto& [name, value] : defaults.items()) {
        // The cohort name is the one string; every other field is a switch.
        flags[name] = value.is_string() ? nlohmann::json(true) : wrong[index++ % wrong.size()];
    }
    const auto file = Folder() / "flags.json";
    std::ofstream(file) << flags.dump();
    app::Options options = OptionsFor(1);
    options.flagsFile = file.string();

    ASSERT_EQ(Play(options), 0);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0]["bossMode"].get<bool>());
    for (const auto& [name, value] : defaults.items()) {
        EXPECT_NE(log.LineWith({"error", "remote flags", "'" + name + "' must be"}), "") << name;
    }
}

// No sound device at all: the level is played in silence, and the log says why.
TEST_F(HostileEnvironment, NoAudioDevicePlaysSilently) {
    const ScopedVariable noDriver("ALSOFT_DRIVERS", "no-such-driver");
    app::Options options = OptionsFor(1);
    options.headless = false; // headless runs open no sound device of their own
    options.levels.reset();
    options.frames = 240;

    ASSERT_EQ(Play(options), 0);

    EXPECT_NE(log.LineWith({"no audio device could be opened"}), "");
}

// No display: headless play needs none, and a window asked for without one is refused with a
// clear message instead of a crash.
TEST_F(HostileEnvironment, NoDisplayStillPlaysHeadless) {
    const ScopedVariable noDriver("SDL_VIDEODRIVER", nullptr);
    const ScopedVariable noX("DISPLAY", nullptr);
    const ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);

    ASSERT_EQ(Play(OptionsFor(1)), 0);
    ASSERT_EQ(lines.size(), 1u);

    app::Options windowed = OptionsFor(1);
    windowed.headless = false;
    EXPECT_EQ(app::RunApplication(windowed), 1);
}

} // namespace
} // namespace hostile_test
