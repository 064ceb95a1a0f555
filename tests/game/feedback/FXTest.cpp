/*
 * Checks the static FX calls that the game uses for run loops, clips, pooled effects and character
 * reactions. The fixture builds the effects library in the world, runs a frame so that
 * FX::Instance is set, and connects the player hooks. Most tests call FX, step time and read the
 * built object through fx. Reactions follow a character, end by themselves and hold others back,
 * so many checks depend on elapsed seconds. Once the library is destroyed, the calls must do
 * nothing.
 */
#include "game/feedback/FX.h"

#include "content/feedback/FeedbackObjects.h"
#include "engine/audio/AudioSource.h"
#include "game/feedback/FeedbackFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using feedback_test::FeedbackTest;
using game::FX;

void ExpectAt(const engine::GameObject& object, glm::vec3 expected) {
    // Compared by distance, with the actual position printed on failure, as a bare distance would
    // not show which axis is off.
    const glm::vec3 position = object.transform().position();
    EXPECT_NEAR(glm::distance(position, expected), 0.0f, 1e-4f)
        << position.x << ", " << position.y << ", " << position.z;
}

class FXTest : public FeedbackTest {
protected:
    FXTest() : fx(content::feedback::BuildFX(world)) {
        Frames(1);
        pedestrian = &world.CreateGameObject("Pedestrian")->transform();
        pedestrian->SetPosition({2.0f, 0.0f, 10.0f});
        player = &world.CreateGameObject("Player")->transform();
        player->SetPosition({0.0f, 0.0f, 4.0f});
        // The hooks are static and capture this fixture, so the destructor has to clear them or a
        // later test would call into a dead object. After the player is destroyed the first one
        // returns null.
        FX::player = [this]() -> engine::Transform* { return player.Get(); };
        FX::playerOnBonusRun = [this] { return onBonusRun; };
    }
    ~FXTest() override {
        FX::player = nullptr;
        FX::playerOnBonusRun = nullptr;
    }

    // Reactions stay under their parent when hidden, so the active children are the ones on
    // screen.
    static std::vector<engine::GameObject*> Shown(const engine::Ref<engine::Transform>& parent) {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* child : parent->children()) {
            if (child->gameObject().activeSelf()) {
                shown.push_back(&child->gameObject());
            }
        }
        return shown;
    }

    // Returns the first playing voice in child order, or null when it is silent. It expects an
    // audio source on each child.
    engine::AudioSource* PlayingVoice() const {
        for (engine::Transform* voice : fx.mainSource.parent->children()) {
            auto* source = voice->gameObject().GetComponent<engine::AudioSource>();
            if (source->isPlaying()) {
                return source;
            }
        }
        return nullptr;
    }

    FX& fx;
    engine::Ref<engine::Transform> pedestrian;
    engine::Ref<engine::Transform> player;
    bool onBonusRun = false;
};

TEST_F(FXTest, IsReachableFromItsFirstFrame) {
    EXPECT_EQ(FX::Instance, &fx);
}

struct RunCase {
    // The type is 0 to stop, 1 for the normal loop and 2 for the fast one.
    const char* name;
    bool hasAudio;
    bool normalLoopPlaying;
    int type;
    bool playingAfter;
    bool fastAfter;
};

// Used by GoogleTest to print the row in its output. The names are not part of the test names
// here, so they may contain spaces.
void PrintTo(const RunCase& row, std::ostream* out) {
    *out << row.name;
}

class RunLoop : public FXTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunLoop, FollowsTheTypeOnlyWhileAudioIsOn) {
    const RunCase& row = GetParam();
    if (row.normalLoopPlaying) {
        // Started before HasAudio takes the row's value, so that a loop can already be playing
        // when audio is off.
        FX::PlayRun(1);
    }
    gcm->HasAudio = row.hasAudio;
    FX::PlayRun(row.type);
    Frames(90);
    EXPECT_EQ(fx.runSource->isPlaying(), row.playingAfter);
    if (row.playingAfter) {
        EXPECT_EQ(fx.runSource->clip, row.fastAfter ? fx.fastRunClip : fx.normalRunClip);
        EXPECT_TRUE(fx.runSource->loop);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FX, RunLoop,
    ::testing::Values(RunCase{"normal", true, false, 1, true, false},
                      RunCase{"fast", true, false, 2, true, true},
                      RunCase{"stop", true, true, 0, false, false},
                      RunCase{"off does not start", false, false, 1, false, false},
                      RunCase{"off does not stop", false, true, 0, true, false},
                      RunCase{"off does not switch", false, true, 2, true, false}));

// Every voice of the rotating set is given a clip, one after the other.
TEST_F(FXTest, FeedbackClipPlaysOnTheNextVoiceOnlyWhileAudioIsOn) {
    gcm->HasAudio = false;
    // The clip is named by a pointer to member, so a caller needs no FX object; the call looks it
    // up on the current instance.
    FX::Play(&FX::jumpClip);
    EXPECT_EQ(PlayingVoice(), nullptr);

    gcm->HasAudio = true;
    FX::Play(&FX::jumpClip);
    engine::AudioSource* voice = PlayingVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clip, fx.jumpClip);
    // The first voice, so the call made with audio off did not use up a turn.
    EXPECT_EQ(voice,
              fx.mainSource.parent->GetChild(0)->gameObject().GetComponent<engine::AudioSource>());
}

TEST_F(FXTest, AnEmptyClipCutsOffNoVoice) {
    engine::Transform& voices = *fx.mainSource.parent;
    // One clip per voice keeps the whole set busy and brings the counter round to 0.
    for (int voice = 0; voice < voices.childCount(); ++voice) {
        FX::Play(&FX::beingHitClip);
    }
    fx.freeze = nullptr;
    FX::Play(&FX::freeze);
    // An empty clip must neither advance the counter nor take the first voice, which would cut off
    // the clip playing there.
    EXPECT_EQ(fx.mainSource.counter, 0);
    for (engine::Transform* voice : voices.children()) {
        const auto* source = voice->gameObject().GetComponent<engine::AudioSource>();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip, fx.beingHitClip);
    }
}

TEST_F(FXTest, PooledEffectsReplayAtTheGivenPosition) {
    FX::Play(&FX::slap1, {1.0f, 2.0f, 3.0f});
    engine::GameObject& hit = fx.slap1.parent->GetChild(0)->gameObject();
    EXPECT_TRUE(hit.activeSelf());
    ExpectAt(hit, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(fx.slap1.counter, 1);

    FX::Play(&FX::landing, {4.0f, 0.0f, 5.0f});
    ASSERT_NE(fx.landing.LastPlayed(), nullptr);
    // The small pool has just played its first entry, which LastPlayed keeps reporting after the
    // counter has moved on.
    EXPECT_EQ(fx.landing.LastPlayed(), fx.landing.particles.front().Get());
    EXPECT_TRUE(fx.landing.LastPlayed()->activeSelf());
    ExpectAt(*fx.landing.LastPlayed(), {4.0f, 0.0f, 5.0f});
}

// One row per kind of call. The pedestrian is passed in when the test runs, as it does not exist
// yet when the table is made.
struct FacadeCall {
    const char* name;
    std::function<void(const engine::Ref<engine::Transform>&)> call;
};

void PrintTo(const FacadeCall& row, std::ostream* out) {
    *out << row.name;
}

class EveryFacadeCall : public FXTest, public ::testing::WithParamInterface<FacadeCall> {};

// A scene without the effects library, or one whose library is gone, plays nothing.
TEST_P(EveryFacadeCall, DoesNothingOnceTheEffectsAreGone) {
    // From the next frame on fx refers to a destroyed object, so the rest of the test uses only
    // static calls and the world.
    world.Destroy(&fx.gameObject());
    Frames(1);
    ASSERT_EQ(FX::Instance, nullptr);
    GetParam().call(pedestrian);
    // Leaves time for delayed parts, such as the late start of a miss reaction or the sound of a
    // laugh, to show up if they were wrongly begun.
    Seconds(0.5f);
    EXPECT_FALSE(FX::RunLoopPlaying());
    for (const engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>(true)) {
        EXPECT_FALSE(source->isPlaying()) << source->gameObject().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FX, EveryFacadeCall,
    ::testing::Values(
        FacadeCall{"run loop", [](const auto&) { FX::PlayRun(1); }},
        FacadeCall{"clip", [](const auto&) { FX::Play(&FX::jumpClip); }},
        FacadeCall{"large pool", [](const auto&) { FX::Play(&FX::slap1, glm::vec3(0.0f)); }},
        FacadeCall{"small pool", [](const auto&) { FX::Play(&FX::landing, glm::vec3(0.0f)); }},
        FacadeCall{"angry", [](const auto& t) { FX::PlayAngryReaction(t); }},
        FacadeCall{"miss", [](const auto& t) { FX::PlayMissReaction(t, false); }},
        FacadeCall{"laugh", [](const auto&) { FX::PlayLaughReaction(0); }}));

TEST_F(FXTest, AngryReactionFollowsThePedestrianAndASecondOneIsIgnored) {
    FX::PlayAngryReaction(pedestrian);
    // Aimed at another character, so the position check below also proves which call won.
    FX::PlayAngryReaction(player);
    ASSERT_EQ(Shown(fx.reactionsParent).size(), 1u);
    engine::GameObject* reaction = Shown(fx.reactionsParent).front();
    EXPECT_TRUE(fx.mojiPlaying);

    pedestrian->SetPosition({-1.0f, 0.0f, 20.0f});
    Frames(1);
    // The offset from the pedestrian is (0.8, 3, 0.5): from (-1, 0, 20) that gives (-0.2, 3,
    // 20.5).
    ExpectAt(*reaction, {-0.2f, 3.0f, 20.5f});
    // Still shown after about 2.5 seconds and hidden by 3.1, which brackets the length of the
    // reaction.
    Seconds(2.5f);
    EXPECT_TRUE(reaction->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(reaction->activeSelf());
    EXPECT_FALSE(fx.mojiPlaying);
}

TEST_F(FXTest, ReactionEndsEarlyWhenItsCharacterIsGone) {
    FX::PlayAngryReaction(pedestrian);
    Frames(10);
    world.Destroy(&pedestrian->gameObject());
    Frames(2);
    EXPECT_TRUE(Shown(fx.reactionsParent).empty());
    // The early end has to clear the flag just as the normal end does.
    EXPECT_FALSE(fx.mojiPlaying);
}

TEST_F(FXTest, MissReactionShowsFromAMomentLaterAndBlocksAnAngryOne) {
    FX::PlayMissReaction(pedestrian, true);
    // Nothing shows in the frame of the call; the reaction appears within the next 0.2 seconds.
    EXPECT_TRUE(Shown(fx.missReactionsParent).empty());
    Seconds(0.2f);
    ASSERT_EQ(Shown(fx.missReactionsParent).size(), 1u);
    // The offset is (0.8, 1.6, 0.5), lower than that of the angry reaction: (2, 0, 10) becomes
    // (2.8, 1.6, 10.5).
    ExpectAt(*Shown(fx.missReactionsParent).front(), {2.8f, 1.6f, 10.5f});
    FX::PlayAngryReaction(pedestrian);
    EXPECT_TRUE(Shown(fx.reactionsParent).empty());
}

TEST_F(FXTest, LaughFollowsThePlayerWithASoundThenCoolsDown) {
    FX::PlayLaughReaction(0);
    // The last child is kept for exhaustion, so a laugh must pick one of the others.
    const engine::Transform* exhaustion =
        fx.laughReactionParent->GetChild(fx.laughReactionParent->childCount() - 1);
    ASSERT_EQ(Shown(fx.laughReactionParent).size(), 1u);
    EXPECT_NE(&Shown(fx.laughReactionParent).front()->transform(), exhaustion);
    Seconds(0.3f);
    // The sound trails the picture: still silent at 0.3 seconds, heard by 0.5.
    EXPECT_EQ(PlayingVoice(), nullptr);
    Seconds(0.2f);
    engine::AudioSource* voice = PlayingVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_NE(std::find(fx.laughterClips.begin(), fx.laughterClips.end(), voice->clip),
              fx.laughterClips.end());

    player->SetPosition({1.0f, 0.0f, 6.0f});
    Frames(1);
    // The offset from the player is (1.5, 3.3, 0.5), and the new position is picked up within a
    // frame.
    ExpectAt(*Shown(fx.laughReactionParent).front(), {2.5f, 3.3f, 6.5f});
    Seconds(1.5f);
    EXPECT_TRUE(Shown(fx.laughReactionParent).empty());

    // Refused although the last laugh is already hidden. Some ten seconds after the first call the
    // next one is let through.
    FX::PlayLaughReaction(0);
    EXPECT_TRUE(Shown(fx.laughReactionParent).empty());
    Seconds(8.0f);
    FX::PlayLaughReaction(0);
    EXPECT_EQ(Shown(fx.laughReactionParent).size(), 1u);
}

TEST_F(FXTest, ExhaustionShowsOnceALevelAndNeverOnTheBonusRun) {
    onBonusRun = true;
    // The refusal on the bonus run does not use up the one showing, as the next call succeeds.
    FX::PlayLaughReaction(1);
    EXPECT_TRUE(Shown(fx.laughReactionParent).empty());
    onBonusRun = false;
    FX::PlayLaughReaction(1);
    ASSERT_EQ(Shown(fx.laughReactionParent).size(), 1u);
    EXPECT_EQ(&Shown(fx.laughReactionParent).front()->transform(),
              fx.laughReactionParent->GetChild(fx.laughReactionParent->childCount() - 1));
    Seconds(0.5f);
    // A laugh would be heard by now; exhaustion has no sound.
    EXPECT_EQ(PlayingVoice(), nullptr);
    Seconds(10.5f);
    EXPECT_TRUE(Shown(fx.laughReactionParent).empty());
    // Eleven seconds have passed, longer than a laugh needs to cool down, so it is the limit of
    // one per level that refuses this call.
    FX::PlayLaughReaction(1);
    EXPECT_TRUE(Shown(fx.laughReactionParent).empty());
}

TEST_F(FXTest, LaughEndsAtOnceWhenThePlayerIsGone) {
    FX::PlayLaughReaction(0);
    // Destroyed before a single frame has run, so the reaction loses its player right at the start
    // and must hide well before its usual two seconds.
    world.Destroy(&player->gameObject());
    Seconds(0.5f);
    EXPECT_TRUE(Shown(fx.laughReactionParent).empty());
}

} // namespace
