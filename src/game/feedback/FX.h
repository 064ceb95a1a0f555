#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/feedback/CounterAudioSource.h"
#include "game/feedback/CounterLargePS.h"
#include "game/feedback/CounterSmallPS.h"
#include "game/feedback/SoundInfo.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Transform;
} // namespace engine

namespace game {

// The scene's effects library: pooled hit, landing and celebration effects, the feedback
// clips with the rotating set of sources they play on, the player's running loop, and the
// emoji reactions that pop up over the characters. Callers use the static calls, which go to
// the live instance and do nothing in a scene without one.
class FX : public engine::Component {
public:
    inline static FX* Instance = nullptr;

    // Set by the player while it lives: its transform, and whether it is on the bonus run.
    inline static std::function<engine::Transform*()> player;
    inline static std::function<bool()> playerOnBonusRun;

    CounterLargePS slap1;
    engine::Ref<engine::Transform> reactionsParent;
    // The last child is the exhaustion reaction; the others are laughs.
    engine::Ref<engine::Transform> laughReactionParent;
    engine::Ref<engine::Transform> missReactionsParent;
    bool mojiPlaying = false;
    CounterSmallPS booster;
    CounterSmallPS bulletHitPS;
    CounterLargePS slap0;
    CounterSmallPS landing;
    CounterSmallPS bodySlam;
    // Template names.
    std::vector<std::string> confettiBlastPrefabs;
    std::vector<std::string> confettiDirectionalPrefabs;
    CounterAudioSource mainSource;
    engine::Ref<engine::AudioSource> runSource;
    engine::AudioClipPtr normalRunClip;
    engine::AudioClipPtr fastRunClip;
    engine::AudioClipPtr pickUpClip;
    engine::AudioClipPtr beingHitClip;
    engine::AudioClipPtr jumpClip;
    engine::AudioClipPtr pistolClip;
    engine::AudioClipPtr lastKick;
    engine::AudioClipPtr flame;
    engine::AudioClipPtr bodyFall;
    engine::AudioClipPtr leaderboardSlide;
    engine::AudioClipPtr leaderboardPositive;
    engine::AudioClipPtr boxFall;
    engine::AudioClipPtr pickAlly;
    engine::AudioClipPtr bigCoinsCollect;
    engine::AudioClipPtr smallCoinCollect;
    engine::AudioClipPtr freeze;
    std::string poofPrefab;
    CounterLargePS cfxrHitRed;
    std::vector<engine::AudioClipPtr> laughterClips;
    SoundInfo defaultSlap;
    std::vector<engine::AudioClipPtr> shatters;
    engine::Ref<engine::GameObject> cfxrHitB;
    // A laugh (0) or the exhaustion (1) reaction is showing or cooling down.
    std::array<bool, 2> laughterPlaying{false, false};

    // 0 stops the running loop, 1 plays the normal and 2 the fast one; nothing while the game
    // manager's audio is off.
    static void PlayRun(int type);
    static bool RunLoopPlaying();

    // One of the feedback clips on the rotating sources, e.g. Play(&FX::jumpClip); a clip the
    // content left empty plays nothing rather than cutting off another sound.
    static void Play(engine::AudioClipPtr FX::*clip);
    // One pooled effect replayed at a world position, e.g. Play(&FX::slap1, at).
    static void Play(CounterLargePS FX::*effect, glm::vec3 pos);
    static void Play(CounterSmallPS FX::*effect, glm::vec3 pos);

    // Over a slapped pedestrian for 3 s; ignored while an angry or miss reaction shows.
    static void PlayAngryReaction(engine::Ref<engine::Transform> t);
    // Over a chaser that missed, from 0.15 s on; `lockMoji` is not used.
    static void PlayMissReaction(engine::Ref<engine::Transform> t, bool lockMoji);
    // 0 a laugh over the player (at most every 10 s or so), 1 the exhaustion (once a level).
    static void PlayLaughReaction(int indx);

    void Start() override;
    void OnDestroy() override;

private:
    void SwitchRunLoop(int type);
    engine::Routine AngryReaction(engine::Ref<engine::Transform> t);
    engine::Routine MissReaction(engine::Ref<engine::Transform> t);
    engine::Routine LaughReaction(int indx);
    engine::Routine FollowAbove(engine::Ref<engine::Transform> parent,
                                engine::Ref<engine::Transform> t, glm::vec3 offset, float showFrom);
    static bool OnBonusRun();
};

} // namespace game
