#pragma once

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "game/core/GCM.h"
#include "support/PrefsFolder.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace feedback_test {

// A store in a temp folder, a world on OpenAL's null device and a game manager with sound and
// haptics on, on the desktop unless a test says otherwise.
class FeedbackTest : public ::testing::Test {
protected:
    FeedbackTest() {
        setenv("ALSOFT_DRIVERS", "null", 0);
        engine::Device::Configure({.platform = "desktop"});
        gcm = world.CreateGameObject("GameManager")->AddComponent<game::GCM>();
    }
    ~FeedbackTest() override { engine::Device::Configure({.platform = "desktop"}); }

    static void OnThePhone() { engine::Device::Configure({.platform = "android"}); }

    void Frames(int count) { world.StepFixed(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    testing_support::PrefsFolder folder;
    engine::World world;
    game::GCM* gcm = nullptr;
};

} // namespace feedback_test
