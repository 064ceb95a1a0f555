#pragma once

#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <cmath>
#include <gtest/gtest.h>

// A world stepped at the headless 60 frames a second.
class TweenTest : public ::testing::Test {
protected:
    void Seconds(float seconds) { world.StepFixed(static_cast<int>(std::lround(seconds * 60.0f))); }

    engine::World world;
};
