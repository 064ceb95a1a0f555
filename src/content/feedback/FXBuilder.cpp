/*
 * Assembles the object that plays the game's feedback: hidden pools of hit effects, emoji
 * reactions, audio sources and their clips. BuildFX makes the root with its game::FX component;
 * the helpers hang children under it and store pointers to them in that component, so those
 * children must live as long as FX uses them. Effects that are spawned and not pooled are
 * registered as named templates, and FX gets just their names. SlapSounds stands apart and returns
 * sound settings made from the same shared clips.
 */
#include "content/feedback/EmojiBillboard.h"
#include "content/feedback/FeedbackClips.h"
#include "content/feedback/FeedbackObjects.h"
#include "content/feedback/FeedbackTuning.h"
#include "content/feedback/ParticleEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/ParticleDisabler.h"

#include <array>
#include <functional>
#include <string>

namespace content::feedback {

namespace {

using EffectBuilder = std::function<void(engine::GameObject&)>;

// Reactions as emoji: the last laugh is the exhaustion.
constexpr std::array<const char*, 3> ANGRY{"😠", "😡", "🤬"};
constexpr std::array<const char*, 3> MISSED{"😤", "😒", "🙄"};
constexpr std::array<const char*, 4> LAUGHS{"😂", "🤣", "😆", "😅"};

engine::GameObject& Child(engine::Transform& parent, const std::string& name) {
    return *parent.gameObject().world().CreateGameObject(name, &parent);
}

// A hidden effect object that hides itself again once it has played.
engine::GameObject& PooledEffect(engine::Transform& parent, const std::string& name,
                                 const EffectBuilder& build) {
    engine::GameObject& effect = Child(parent, name);
    // Hidden before build runs, so no layer plays while the pool is being filled. ParticleDisabler
    // joins last, when the particle systems are in place.
    effect.SetActive(false);
    build(effect);
    effect.AddComponent<game::ParticleDisabler>();
    return effect;
}

// Returns the holder and a counter at 0, so the copies are reached as the holder's children and
// nothing else should be parented there. Six copies of SlapHits are named SlapHits1 to SlapHits6.
game::CounterLargePS LargePool(engine::Transform& root, const std::string& name, int copies,
                               const EffectBuilder& build) {
    engine::GameObject& pool = Child(root, name);
    for (int copy = 0; copy < copies; ++copy) {
        PooledEffect(pool.transform(), name + std::to_string(copy + 1), build);
    }
    return {.counter = 0, .parent = &pool.transform()};
}

// Unlike LargePool, this keeps a pointer to each copy, in creation order, and not the holder. The
// pointers stay good only while those objects exist.
game::CounterSmallPS SmallPool(engine::Transform& root, const std::string& name, int copies,
                               const EffectBuilder& build) {
    game::CounterSmallPS pool;
    engine::GameObject& holder = Child(root, name);
    for (int copy = 0; copy < copies; ++copy) {
        pool.particles.emplace_back(
            &PooledEffect(holder.transform(), name + std::to_string(copy + 1), build));
    }
    return pool;
}

// The faces are created in array order, so the order of the arrays above carries over to the
// holder's children. N is deduced, which lets sets of three and four faces share this code.
template <size_t N>
engine::Transform& Reactions(engine::Transform& root, const char* name,
                             const std::array<const char*, N>& emoji) {
    engine::GameObject& holder = Child(root, name);
    for (const char* face : emoji) {
        BuildEmojiBillboard(holder.transform(), face, tuning::REACTION_SIZE);
    }
    return holder.transform();
}

engine::AudioSource& Voice(engine::Transform& parent, const std::string& name, float volume) {
    auto* source = Child(parent, name).AddComponent<engine::AudioSource>();
    source->volume = volume;
    return *source;
}

// The first use of Clips synthesizes the whole set, so the first FX built can pay for that work
// while later ones reuse the clips.
void AddClips(game::FX& fx) {
    const FeedbackClips& clips = Clips();
    fx.normalRunClip = clips.normalRun;
    fx.fastRunClip = clips.fastRun;
    fx.pickUpClip = clips.pickUp;
    fx.beingHitClip = clips.beingHit;
    fx.jumpClip = clips.jump;
    fx.pistolClip = clips.pistol;
    fx.lastKick = clips.lastKick;
    fx.flame = clips.flame;
    fx.bodyFall = clips.bodyFall;
    fx.leaderboardSlide = clips.leaderboardSlide;
    fx.leaderboardPositive = clips.leaderboardPositive;
    fx.boxFall = clips.boxFall;
    fx.pickAlly = clips.pickAlly;
    fx.bigCoinsCollect = clips.bigCoinsCollect;
    fx.smallCoinCollect = clips.smallCoinCollect;
    fx.freeze = clips.freeze;
    fx.laughterClips = clips.laughter;
    fx.shatters = clips.shatters;
    // Allies use the first slap variant alone, varied by pitch. Calling front() needs
    // SLAP_VARIANTS to be at least 1.
    fx.defaultSlap = {._Clip = clips.slaps.front(),
                      ._Volume = tuning::ALLY_SLAP_VOLUME,
                      .m_PitchMinMax = tuning::ALLY_SLAP_PITCH,
                      ._IsSpatial = false};
}

void AddSources(game::FX& fx, engine::Transform& root) {
    engine::GameObject& voices = Child(root, "Voices");
    for (int voice = 0; voice < tuning::FEEDBACK_VOICES; ++voice) {
        Voice(voices.transform(), "Voice" + std::to_string(voice + 1), tuning::FEEDBACK_VOLUME);
    }
    fx.mainSource.parent = &voices.transform();
    // The run loop hangs from the root and not from Voices, which keeps it out of the rotating set
    // that plays the other clips. Its clip is not set here; FX holds one for normal and one for
    // fast runs.
    engine::AudioSource& run = Voice(root, "RunLoop", tuning::RUN_LOOP_VOLUME);
    run.loop = true;
    fx.runSource = &run;
}

void AddEffects(game::FX& fx, engine::Transform& root) {
    // The field names don't tell the pairing: slap1 gets the plain slap burst and slap0 the
    // uppercut hit.
    fx.slap1 = LargePool(root, "SlapHits", tuning::SLAP_HIT_POOL, BuildSlapBurst);
    fx.slap0 = LargePool(root, "UppercutHits", tuning::UPPERCUT_HIT_POOL, BuildUppercutHit);
    fx.cfxrHitRed = LargePool(root, "FeverHits", tuning::FEVER_HIT_POOL, BuildFeverHit);
    fx.booster = SmallPool(root, "BoosterFlashes", tuning::BOOSTER_POOL, BuildBoosterFlash);
    fx.bulletHitPS = SmallPool(root, "BulletSparks", tuning::BULLET_HIT_POOL, BuildBulletSparks);
    fx.landing = SmallPool(root, "LandingDust", tuning::LANDING_POOL, BuildLandingDust);
    fx.bodySlam = SmallPool(root, "BodySlams", tuning::BODY_SLAM_POOL, BuildBodySlam);
    // A single copy without a pool, so there is just one boss kick flash to show at a time.
    fx.cfxrHitB = &PooledEffect(root, "BossKickFlash", BuildBossKickFlash);
    // These are names, not objects, and have to match templates registered by
    // RegisterEffectTemplates.
    fx.confettiBlastPrefabs = {CONFETTI_BLAST_1, CONFETTI_BLAST_2};
    fx.confettiDirectionalPrefabs = {CONFETTI_JET_1, CONFETTI_JET_2};
    fx.poofPrefab = REVIVE_POOF;
}

void RegisterSpawned(const char* name, const EffectBuilder& build) {
    // The builder is captured by value because the template can run long after this call's
    // argument is gone.
    engine::Templates::Register({name, [build](engine::GameObject& root) {
                                     build(root);
                                     root.AddComponent<game::ParticleDisabler>();
                                 }});
}

} // namespace

void RegisterEffectTemplates() {
    // One template stands for the whole set: once the poof is found, the others count as
    // registered too, so a new template belongs below this check.
    if (engine::Templates::Find(REVIVE_POOF) != nullptr) {
        return;
    }
    RegisterSpawned(CONFETTI_BLAST_1,
                    [](engine::GameObject& root) { BuildConfettiBlast(root, 0); });
    RegisterSpawned(CONFETTI_BLAST_2,
                    [](engine::GameObject& root) { BuildConfettiBlast(root, 1); });
    RegisterSpawned(CONFETTI_JET_1,
                    [](engine::GameObject& root) { BuildDirectionalConfetti(root, 0); });
    RegisterSpawned(CONFETTI_JET_2,
                    [](engine::GameObject& root) { BuildDirectionalConfetti(root, 1); });
    RegisterSpawned(REVIVE_POOF, BuildRevivePuff);
    RegisterSpawned(PLAYER_FROST, BuildPlayerFrost);
    // Worn for the whole freeze, then destroyed by its wearer.
    engine::Templates::Register({FREEZE_ICE, BuildIceShell});
}

// Templates come first, so the names stored in FX can be resolved as soon as it spawns something.
// A second call builds another FX with pools of its own, while templates and clips are shared.
game::FX& BuildFX(engine::World& world, engine::Transform* parent) {
    RegisterEffectTemplates();
    engine::GameObject* root = world.CreateGameObject("FX", parent);
    auto* fx = root->AddComponent<game::FX>();
    root->AddComponent<game::Haptics>();
    engine::Transform& at = root->transform();
    AddEffects(*fx, at);
    fx->reactionsParent = &Reactions(at, "AngryReactions", ANGRY);
    fx->missReactionsParent = &Reactions(at, "MissReactions", MISSED);
    fx->laughReactionParent = &Reactions(at, "LaughReactions", LAUGHS);
    AddSources(*fx, at);
    AddClips(*fx);
    return *fx;
}

// Four variants give four entries with the same volume of 0.9 and pitch range of 0.9 to 1.15, so
// they differ in the clip alone. The list is made anew on each call and belongs to the caller.
std::vector<game::SoundInfo> SlapSounds() {
    std::vector<game::SoundInfo> sounds;
    for (const engine::AudioClipPtr& clip : Clips().slaps) {
        sounds.push_back({._Clip = clip,
                          ._Volume = tuning::SLAP_VOLUME,
                          .m_PitchMinMax = tuning::SLAP_PITCH,
                          ._IsSpatial = false});
    }
    return sounds;
}

} // namespace content::feedback
