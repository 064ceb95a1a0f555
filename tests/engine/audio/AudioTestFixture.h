#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"

#include <cstdlib>
#include <gtest/gtest.h>

// A world whose audio plays on OpenAL Soft's null device: a real device with no sound card.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept when already chosen (the test runner sets it); read once, at the first device.
        setenv("ALSOFT_DRIVERS", "null", 0);
    }

    engine::AudioSource& MakeSource(const char* name = "speaker") {
        return *world.CreateGameObject(name)->AddComponent<engine::AudioSource>();
    }

    engine::AudioClipPtr Beep(float seconds) {
        return engine::Synth::ToClip("beep", engine::Synth::Tone(440.0f, seconds));
    }

    void Seconds(float seconds) { world.StepFixed(static_cast<int>(std::lround(seconds * 60.0f))); }

    engine::World world;
};
