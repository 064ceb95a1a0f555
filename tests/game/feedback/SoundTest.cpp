/*
 * Checks how sounds are given to audio sources: by the growing pool behind SoundManager::PlaySfx,
 * and by CounterAudioSource, which takes a fixed set of voices in turn. The pool is static and
 * reached through SoundManager, so tests look at it after each play to see which sources exist,
 * which are playing and what settings they received. Timing matters throughout: a source can be
 * reused only when its clip has run out, so tests step frames either to keep sounds overlapping or
 * to let them end.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/feedback/CounterAudioSource.h"
#include "game/feedback/FeedbackFixture.h"
#include "game/feedback/SoundManager.h"

#include <set>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;
using feedback_test::FeedbackTest;
using game::SoundManager;

class SoundTest : public FeedbackTest {
protected:
    SoundTest() {
        // The clip lasts 0.25 s at normal pitch, so between about 0.22 s at pitch 1.15 and 0.28 s
        // at 0.9. Waits of half a second in the tests therefore outlast it at each pitch in the
        // range.
        slap.reset(new game::SoundInfo{
            ._Clip = engine::Synth::ToClip("slap", engine::Synth::Noise(0.25f, 7)),
            ._Volume = 0.8f,
            .m_PitchMinMax = {0.9f, 1.15f},
            ._IsSpatial = true});
    }

    // Collects the live sources in pool order and skips empty references, so two snapshots can be
    // compared to show that the same sources are still in use.
    static std::vector<AudioSource*> Pool() {
        std::vector<AudioSource*> pool;
        for (const auto& source : SoundManager::m_AudioSource) {
            if (source) {
                pool.push_back(source.Get());
            }
        }
        return pool;
    }

    static int PlayingCount() {
        int playing = 0;
        for (AudioSource* source : Pool()) {
            playing += source->isPlaying() ? 1 : 0;
        }
        return playing;
    }

    std::unique_ptr<game::SoundInfo> slap;
};

TEST_F(SoundTest, OverlappingSlapsGrowThePoolThenReuseIt) {
    for (int i = 0; i < 10; ++i) {
        SoundManager::PlaySfx(*slap, {0.0f, 0.0f, static_cast<float>(i)});
        Frames(1);
    }
    const std::vector<AudioSource*> grown = Pool();
    ASSERT_EQ(grown.size(), 10u);
    EXPECT_EQ(PlayingCount(), 10);
    ASSERT_NE(world.Find("AudioSources"), nullptr);
    EXPECT_EQ(world.Find("AudioSources")->transform().childCount(), 10);

    // All ten clips end here, which makes the sources free again. The second round must then give
    // the identical list: same sources, same order, none added.
    Seconds(0.5f);
    EXPECT_EQ(PlayingCount(), 0);
    for (int i = 0; i < 10; ++i) {
        SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
        Frames(1);
    }
    EXPECT_EQ(Pool(), grown);
    EXPECT_EQ(PlayingCount(), 10);
}

TEST_F(SoundTest, SoundOffPlaysNothingAndCreatesNoSource) {
    engine::PlayerPrefs::SetInt("Sound", 0);
    SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
    EXPECT_TRUE(Pool().empty());
    EXPECT_EQ(world.Find("AudioSources"), nullptr);
}

TEST_F(SoundTest, ASoundWithoutAClipTakesNoSource) {
    // Leaves one idle source in the pool. If the sound without a clip took it, the source's clip
    // would change; if it asked for a new one, the pool would grow to two.
    SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
    Seconds(0.5f);
    game::SoundInfo silent = *slap;
    silent._Clip = nullptr;
    SoundManager::PlaySfx(silent, glm::vec3(0.0f));
    ASSERT_EQ(Pool().size(), 1u);
    EXPECT_EQ(Pool().front()->clip, slap->_Clip);
}

TEST_F(SoundTest, SoundIsReadFromTheStoreAtEveryCall) {
    SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
    engine::PlayerPrefs::SetInt("Sound", 0);
    // Lets the first sound run out, so the count of zero below can only mean that the second call
    // played nothing.
    Frames(30);
    SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
    EXPECT_EQ(PlayingCount(), 0);
    engine::PlayerPrefs::SetInt("Sound", 1);
    SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
    EXPECT_EQ(PlayingCount(), 1);
}

TEST_F(SoundTest, EachSoundTakesTheDescribedVoice) {
    std::set<float> pitches;
    // No frame passes between the calls, so the six sounds overlap and each needs its own source.
    // The last call has i = 5, which puts the last source at z = 3 + 5 = 8.
    for (int i = 0; i < 6; ++i) {
        SoundManager::PlaySfx(*slap, {1.0f, 2.0f, 3.0f + static_cast<float>(i)});
    }
    for (AudioSource* source : Pool()) {
        EXPECT_EQ(source->clip, slap->_Clip);
        EXPECT_FLOAT_EQ(source->volume, 0.8f);
        EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
        EXPECT_GE(source->pitch, 0.9f);
        EXPECT_LE(source->pitch, 1.15f);
        EXPECT_FALSE(source->loop);
        pitches.insert(source->pitch);
    }
    EXPECT_GT(pitches.size(), 1u);
    EXPECT_EQ(Pool().back()->transform().position(), glm::vec3(1.0f, 2.0f, 8.0f));

    // After the wait the sources are idle and one is reused. Its blend must be rewritten to 0
    // while the other five keep 1, so exactly one is flat.
    slap->_IsSpatial = false;
    Seconds(0.5f);
    SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
    int flat = 0;
    for (AudioSource* source : Pool()) {
        flat += source->spatialBlend == 0.0f ? 1 : 0;
    }
    EXPECT_EQ(flat, 1);
}

TEST_F(SoundTest, PoolSurvivesSceneLoadsAndIsRebuiltInANewWorld) {
    engine::SceneManager::Register("EmptyScene", [](engine::World&) {});
    SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
    const std::vector<AudioSource*> before = Pool();
    engine::SceneManager::LoadScene("EmptyScene");
    Frames(1);
    EXPECT_EQ(Pool(), before);
    EXPECT_NE(Pool().front(), nullptr);
    {
        // PlaySfx takes no world, so the sound has to land in the newly made one. A pool size of 1
        // shows that the source from the fixture's world is no longer counted.
        engine::World other;
        SoundManager::PlaySfx(*slap, glm::vec3(0.0f));
        ASSERT_EQ(Pool().size(), 1u);
        EXPECT_EQ(&Pool().front()->world(), &other);
    }
}

class RotatingSet : public FeedbackTest {
protected:
    RotatingSet() {
        engine::GameObject* holder = world.CreateGameObject("Voices");
        // Three voices against four clips force one wrap-around. Each clip lasts a full second, so
        // none ends by itself within the few frames stepped.
        for (int i = 0; i < 3; ++i) {
            sources.push_back(
                world.CreateGameObject("Voice", &holder->transform())->AddComponent<AudioSource>());
        }
        set.parent = &holder->transform();
        for (int i = 0; i < 4; ++i) {
            clips.push_back(engine::Synth::ToClip("clip" + std::to_string(i),
                                                  engine::Synth::Tone(300.0f + i * 100.0f, 1.0f)));
        }
    }

    game::CounterAudioSource set;
    std::vector<AudioSource*> sources;
    std::vector<engine::AudioClipPtr> clips;
};

TEST_F(RotatingSet, FourthClipCutsTheFirst) {
    for (const auto& clip : clips) {
        set.Play(clip);
        Frames(2);
    }
    EXPECT_EQ(sources[0]->clip, clips[3]);
    EXPECT_EQ(sources[1]->clip, clips[1]);
    EXPECT_EQ(sources[2]->clip, clips[2]);
    // Voice 0 was restarted by the fourth clip and has run two frames, while voice 1 has run six.
    // The counter went 1, 2, 0 and is back at 1.
    EXPECT_LT(sources[0]->time(), 0.05f);
    EXPECT_GT(sources[1]->time(), 0.05f);
    EXPECT_EQ(set.counter, 1);
}

TEST_F(RotatingSet, GameManagerAudioOffPlaysNothing) {
    gcm->HasAudio = false;
    set.Play(clips[0]);
    for (AudioSource* source : sources) {
        EXPECT_FALSE(source->isPlaying());
    }
    // A muted call must not use up a turn, so the next audible clip still starts at voice 0.
    EXPECT_EQ(set.counter, 0);
}

} // namespace
