/*
 * Plays generated beeps through a world's audio service and compares what a source reports with
 * what the device holds for it. A typical test takes a source from the fixture, sets its fields,
 * calls Play, advances the world in sixtieths of a second, then reads the playing flag, the clip
 * position or the voice state from DeviceStateOf. Clip positions follow the stepped frames rather
 * than the wall clock, which is why they can be checked to small tolerances.
 */
#include "AudioTestFixture.h"
#include "engine/time/Time.h"

namespace {

using engine::AudioService;
using engine::AudioSource;

TEST_F(AudioTest, NullDeviceIsARealDevice) {
    EXPECT_TRUE(AudioService::Of(world).hasDevice());
    EXPECT_FALSE(AudioService::Of(world).deviceName().empty());
}

// With the time scale at zero, game time stands still, yet the clip must advance. The first wait
// is 15 frames, or 0.25 s, half of the 0.5 s clip. The next 18 frames bring the total to 0.55 s,
// past the end, where the position goes back to zero.
TEST_F(AudioTest, ClipPlaysForItsLengthOnUnscaledTime) {
    AudioSource& source = MakeSource();
    source.clip = Beep(0.5f);
    engine::Time::SetTimeScale(0.0f);
    source.Play();
    ASSERT_TRUE(AudioService::Of(world).DeviceStateOf(source).has_value());
    EXPECT_TRUE(AudioService::Of(world).DeviceStateOf(source)->playing);
    Seconds(0.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    EXPECT_NEAR(source.normalizedTime(), 0.5f, 1e-3f);
    Seconds(0.3f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioTest, PitchChangesHowLongAClipPlays) {
    AudioSource& fast = MakeSource("fast");
    AudioSource& looped = MakeSource("looped");
    fast.clip = looped.clip = Beep(0.5f);
    fast.pitch = 2.0f;
    looped.loop = true;
    fast.Play();
    looped.Play();
    Seconds(0.3f);
    EXPECT_FALSE(fast.isPlaying());
    Seconds(0.4f);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.2f, 1e-3f);
    EXPECT_TRUE(AudioService::Of(world).DeviceStateOf(looped)->looping);
}

// No clip is assigned, so isPlaying has to count one-shots as well. After 0.5 s the 0.2 s beep is
// over and the 1 s beep alone keeps the source playing until Stop.
TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(Beep(1.0f), 0.5f);
    source.PlayOneShot(Beep(0.2f));
    Seconds(0.5f);
    EXPECT_TRUE(source.isPlaying()) << "the long one-shot still plays";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

// The 0.5 s spent paused must not count: 0.25 s before the pause and 0.25 s after it give 0.5 s.
TEST_F(AudioTest, PausedClipHoldsItsPlaceUntilUnpaused) {
    AudioSource& source = MakeSource();
    source.clip = Beep(1.0f);
    source.Play();
    Seconds(0.25f);
    source.Pause();
    Seconds(0.5f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    source.UnPause();
    Seconds(0.25f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    EXPECT_TRUE(AudioService::Of(world).DeviceStateOf(source)->playing);
}

// If the second Play merely carried on, the position would read 0.75 s instead of 0.25 s.
TEST_F(AudioTest, PlayRestartsTheClipFromTheBeginning) {
    AudioSource& source = MakeSource();
    source.clip = Beep(1.0f);
    source.Play();
    Seconds(0.5f);
    source.Play();
    Seconds(0.25f);
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
}

struct BlendCase {
    float spatialBlend;
    bool relative;
    glm::vec3 heardAt;
};

// The ears are at (0, 7, -8) and the source at (3, 1, 20). Blend 0 pins the voice to the listener
// with a zero offset, blend 1 puts it at the source, and blend 0.5 at the midpoint, (1.5, 4, 6).
// The step after Play comes before the device is read.
TEST_F(AudioTest, SpatialBlendPlacesTheVoiceBetweenTheEarsAndTheSource) {
    auto* ears = world.CreateGameObject("camera")->AddComponent<engine::AudioListener>();
    ears->transform().SetPosition({0.0f, 7.0f, -8.0f});
    const BlendCase cases[] = {
        {0.0f, true, {0.0f, 0.0f, 0.0f}},
        {1.0f, false, {3.0f, 1.0f, 20.0f}},
        {0.5f, false, {1.5f, 4.0f, 6.0f}},
    };
    for (const BlendCase& each : cases) {
        AudioSource& source = MakeSource();
        source.transform().SetPosition({3.0f, 1.0f, 20.0f});
        source.spatialBlend = each.spatialBlend;
        source.clip = Beep(1.0f);
        source.Play();
        world.StepFixed(1);
        const auto heard = AudioService::Of(world).DeviceStateOf(source);
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(heard->relative, each.relative) << each.spatialBlend;
        EXPECT_NEAR(heard->position.x, each.heardAt.x, 1e-4f) << each.spatialBlend;
        EXPECT_NEAR(heard->position.y, each.heardAt.y, 1e-4f) << each.spatialBlend;
        EXPECT_NEAR(heard->position.z, each.heardAt.z, 1e-4f) << each.spatialBlend;
    }
}

TEST_F(AudioTest, ThreeDimensionalVoiceFollowsItsMovingObject) {
    AudioSource& source = MakeSource();
    source.spatialBlend = 1.0f;
    source.clip = Beep(1.0f);
    source.Play();
    // Moved after Play, so the position the voice started with is not enough to pass.
    source.transform().SetPosition({-4.0f, 0.0f, 12.0f});
    world.StepFixed(1);
    const auto heard = AudioService::Of(world).DeviceStateOf(source);
    ASSERT_TRUE(heard.has_value());
    EXPECT_NEAR(heard->position.x, -4.0f, 1e-4f);
    EXPECT_NEAR(heard->position.z, 12.0f, 1e-4f);
}

TEST_F(AudioTest, VolumePitchAndMuteReachTheDevice) {
    AudioSource& source = MakeSource();
    source.clip = Beep(1.0f);
    source.volume = 0.4f;
    source.pitch = 1.2f;
    source.Play();
    world.StepFixed(1);
    auto heard = AudioService::Of(world).DeviceStateOf(source);
    ASSERT_TRUE(heard.has_value());
    EXPECT_NEAR(heard->gain, 0.4f, 1e-5f);
    EXPECT_NEAR(heard->pitch, 1.2f, 1e-5f);
    source.mute = true;
    // Mute has to win over any volume. Once unmuted, the same 7 comes out as a gain of 1.
    source.volume = 7.0f;
    world.StepFixed(1);
    EXPECT_FLOAT_EQ(AudioService::Of(world).DeviceStateOf(source)->gain, 0.0f);
    source.mute = false;
    world.StepFixed(1);
    EXPECT_FLOAT_EQ(AudioService::Of(world).DeviceStateOf(source)->gain, 1.0f)
        << "volume stays within 0..1";
}

TEST_F(AudioTest, DisabledOrEmptySourceStaysQuiet) {
    AudioSource& empty = MakeSource("empty");
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
    AudioSource& disabled = MakeSource("disabled");
    disabled.clip = Beep(1.0f);
    disabled.SetEnabled(false);
    disabled.Play();
    EXPECT_FALSE(disabled.isPlaying());
}

TEST_F(AudioTest, DisablingOrDestroyingAPlayingSourceStopsIt) {
    AudioSource& disabled = MakeSource("disabled");
    disabled.clip = Beep(1.0f);
    disabled.Play();
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.isPlaying());
    // This source has both its clip and a one-shot running when its object is destroyed. The
    // pointer is not used after that; the test only requires that the following frames run and the
    // device stays open.
    engine::GameObject* doomed = world.CreateGameObject("doomed");
    auto* source = doomed->AddComponent<AudioSource>();
    source->clip = Beep(1.0f);
    source->Play();
    source->PlayOneShot(Beep(1.0f));
    world.Destroy(doomed);
    Seconds(0.1f);
    EXPECT_TRUE(AudioService::Of(world).hasDevice());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheObjectAppears) {
    engine::GameObject* object = world.CreateGameObject("ambience");
    // Inactive first, so that the clip and playOnAwake are set before the object wakes. Activation
    // alone must then start the sound, with no call to Play.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = Beep(1.0f);
    source->playOnAwake = true;
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ManyOverlappingSoundsOutlastTheDevicesVoices) {
    const engine::AudioClipPtr clip = Beep(0.5f);
    // Each one-shot gets its own source while all of them share one clip. The sound started last
    // must still keep time: 36 frames are 0.6 s, longer than its 0.5 s.
    for (int i = 0; i < 300; ++i) {
        MakeSource().PlayOneShot(clip);
    }
    AudioSource& last = MakeSource();
    last.clip = clip;
    last.Play();
    EXPECT_TRUE(last.isPlaying()) << "a sound past the device's voices still plays, silently";
    Seconds(0.6f);
    EXPECT_FALSE(last.isPlaying());
}

} // namespace
