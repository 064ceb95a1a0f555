/*
 * Checks the stored text form of the window's size and mode, such as "540x1110 windowed". The
 * first test feeds the parser good and bad texts and turns each accepted one back into the same
 * text. The second goes through the preference store, where a missing or unreadable value yields
 * the caller's fallback.
 */
#include "app/WindowState.h"

#include "engine/prefs/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using app::WindowState;

struct Stored {
    const char* text;
    // Empty when the text must be refused.
    std::optional<WindowState> read;
};

TEST(WindowState, ReadsOnlyWhatItWrites) {
    // The rows mark the limits: 16 and 8192 are accepted as sides, 15 and 9000 are not.
    // 99999999999 does not fit a 32-bit int.
    for (const Stored& row : {
             Stored{"540x1110 windowed", WindowState{540, 1110, false}},
             Stored{"1080x2220 fullscreen", WindowState{1080, 2220, true}},
             Stored{"16x8192 windowed", WindowState{16, 8192, false}},
             Stored{"15x900 windowed", std::nullopt},
             Stored{"540x9000 windowed", std::nullopt},
             Stored{"540x1110", std::nullopt},
             Stored{"540x1110 maximised", std::nullopt},
             Stored{"540x1110  windowed", std::nullopt},
             Stored{"-540x1110 windowed", std::nullopt},
             Stored{"540x 1110 windowed", std::nullopt},
             Stored{"99999999999x1110 windowed", std::nullopt},
             Stored{"", std::nullopt},
         }) {
        EXPECT_EQ(app::ParseWindowState(row.text), row.read) << "'" << row.text << "'";
        if (row.read) {
            EXPECT_EQ(app::ToText(*row.read), row.text);
        }
    }
}

TEST(WindowState, ComesBackAsLeftAndACorruptOneGivesTheDefaultWindow) {
    const testing_support::PrefsFolder folder;
    const WindowState fallback{540, 1110, false};
    EXPECT_EQ(app::LoadWindowState(fallback), fallback);
    app::SaveWindowState({700, 1300, true});
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(app::LoadWindowState(fallback), (WindowState{700, 1300, true}));

    engine::PlayerPrefs::SetString("WindowState", "700 by 1300");
    const testing_support::LogCapture log;
    EXPECT_EQ(app::LoadWindowState(fallback), fallback);
    EXPECT_TRUE(log.Contains("700 by 1300")) << "the bad value is named";
    // A value of another type under the same key must also lead to the fallback.
    engine::PlayerPrefs::SetInt("WindowState", 3);
    EXPECT_EQ(app::LoadWindowState(fallback), fallback);
}

} // namespace
