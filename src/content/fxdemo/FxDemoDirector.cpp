/*
 * Runs an endless showcase of the game's effects, reactions and sounds. Start installs the hooks
 * through which FX asks about the player, then launches Show, which joins the lists of acts and
 * plays them in order, waiting before each one and captioning it. The acts use the scene's
 * characters and the FX instance without checking them, relying on Show to test all of these just
 * before an act is played. OnDestroy removes the hooks again.
 */
#include "content/fxdemo/FxDemoDirector.h"

#include "content/feedback/FeedbackClips.h"
#include "content/feedback/FeedbackObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/PlusPointScript.h"

namespace content::fxdemo {

namespace {

using game::FX;

constexpr float ACT_SPACING = 1.3f;
constexpr float CLIP_SPACING = 0.9f;
constexpr float HAND_HEIGHT = 1.3f;

// Dereferences the instance unchecked, so call it from within an act, after Show has tested it.
FX& TheFX() {
    return *FX::Instance;
}

void RiseText(glm::vec3 at, const std::string& text) {
    if (game::PlusPointScript::Instance != nullptr) {
        game::PlusPointScript::Instance->PlayRiseString(at, text, 600.0f);
    }
}

// The routine is started on the HUD script, not on the director, so it belongs to the layer it
// animates.
void SlapImage(glm::vec3 at) {
    if (auto* layer = game::PlusPointScript::Instance) {
        layer->StartRoutine(layer->PlaySlap(at));
    }
}

void SlapSound(glm::vec3 at) {
    // The list is built at the first slap and kept for the rest of the program. It must not be
    // empty, and the pick relies on the integer Range leaving out its upper bound.
    static const std::vector<game::SoundInfo> slaps = feedback::SlapSounds();
    game::SoundManager::PlaySfx(slaps[engine::Random::Range(0, static_cast<int>(slaps.size()))],
                                at);
}

void Spawn(const std::string& templateName, glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f)) {
    engine::Instantiate(templateName, at, engine::EulerToQuat(euler));
}

} // namespace

void FxDemoDirector::Start() {
    // The hook holds its own copy of the reference instead of the director, and resolves it at
    // each call, so it follows what has become of the player by then.
    FX::player = [reference = player]() { return reference.Get(); };
    FX::playerOnBonusRun = [] { return false; };
    StartRoutine(Show());
}

// The hooks are static members of FX and would otherwise outlast this scene, still answering for
// its player.
void FxDemoDirector::OnDestroy() {
    FX::player = nullptr;
    FX::playerOnBonusRun = nullptr;
}

// Gives a point at hand height by the character, or a fixed point at z = 8 if the reference is
// empty.
glm::vec3 FxDemoDirector::HandOf(const engine::Ref<engine::Transform>& character) const {
    return character ? character->position() + glm::vec3(0.0f, HAND_HEIGHT, -0.3f)
                     : glm::vec3(0.0f, HAND_HEIGHT, 8.0f);
}

// Timed so that a frame about 1.5 s in shows several effects at once.
std::vector<FxDemoDirector::Act> FxDemoDirector::Opening() {
    // Each number is the wait before its act, so start times add up: confetti at 0.35 s, landing
    // dust at 1.05 s, the fever hit at 1.35 s. Lengthening one wait delays all the acts after it.
    return {
        {0.35f, "Confetti",
         [this] {
             // The opening names its confetti templates directly, while the later confetti act
             // takes them from the lists in FX.
             Spawn(feedback::CONFETTI_BLAST_1, player->position() + glm::vec3(-3.0f, 1.0f, 4.0f));
             Spawn(feedback::CONFETTI_BLAST_2, player->position() + glm::vec3(3.0f, 1.0f, 4.0f));
         }},
        {0.15f, "Angry reaction", [this] { FX::PlayAngryReaction(left); }},
        {0.1f, "Laugh reaction", [] { FX::PlayLaughReaction(0); }},
        {0.45f, "Landing dust", [this] { FX::Play(&FX::landing, player->position()); }},
        {0.1f, "+5",
         [this] {
             RiseText(middle->position() + glm::vec3(0.0f, 1.0f, 0.0f), "+5");
             SlapSound(middle->position());
         }},
        {0.05f, "Booster flash",
         [this] { FX::Play(&FX::booster, player->position() + glm::vec3(2.2f, 0.3f, 1.5f)); }},
        {0.05f, "Uppercut",
         [this] {
             FX::Play(&FX::slap0, HandOf(right));
             SlapImage(HandOf(right));
             game::Haptics::HapticVibrate(2);
         }},
        {0.05f, "Slap burst",
         [this] {
             FX::Play(&FX::slap1, HandOf(left));
             SlapSound(left->position());
         }},
        {0.05f, "Fever hit", [this] { FX::Play(&FX::cfxrHitRed, HandOf(middle)); }},
    };
}

std::vector<FxDemoDirector::Act> FxDemoDirector::Effects() {
    // Here the acts are evenly spaced, so that an effect can be watched mostly by itself, along
    // with the sound, text or vibration chosen for it.
    return {
        {ACT_SPACING, "Slap burst",
         [this] {
             FX::Play(&FX::slap1, HandOf(left));
             SlapSound(left->position());
             RiseText(left->position() + glm::vec3(0.0f, 1.0f, 0.0f), "+2");
             game::Haptics::HapticVibrate(2);
         }},
        {ACT_SPACING, "Uppercut hit",
         [this] {
             FX::Play(&FX::slap0, HandOf(right));
             SlapImage(HandOf(right));
             SlapSound(right->position());
             game::Haptics::HapticVibrate(3);
         }},
        {ACT_SPACING, "Fever hit",
         [this] {
             FX::Play(&FX::cfxrHitRed, HandOf(middle) + glm::vec3(0.0f, 0.5f, 1.0f));
             SlapSound(middle->position());
         }},
        {ACT_SPACING, "Bullet sparks",
         [this] {
             FX::Play(&FX::bulletHitPS, HandOf(player));
             FX::Play(&FX::pistolClip);
             game::Haptics::HapticVibrate(3);
         }},
        {ACT_SPACING, "Landing dust",
         [this] {
             FX::Play(&FX::landing, player->position());
             game::Haptics::HapticVibrate(3);
         }},
        {ACT_SPACING, "Body slam",
         [this] {
             FX::Play(&FX::bodySlam, middle->position());
             FX::Play(&FX::lastKick);
             game::Haptics::SuccessVibration(4);
         }},
        {ACT_SPACING, "Booster flash",
         [this] {
             FX::Play(&FX::booster, player->position() + glm::vec3(0.0f, 0.3f, 1.0f));
             game::Haptics::AccelerateHaptic();
         }},
        {ACT_SPACING, "Confetti blasts",
         [this] {
             const FX& fx = TheFX();
             // Takes the two ends of the list, which therefore must not be empty; with a single
             // entry, both sides show the same blast.
             Spawn(fx.confettiBlastPrefabs.front(), player->position() + glm::vec3(-3, 1, 4));
             Spawn(fx.confettiBlastPrefabs.back(), player->position() + glm::vec3(3, 1, 4));
         }},
        {ACT_SPACING, "Directional confetti",
         [this] {
             for (const float side : {-1.0f, 1.0f}) {
                 // The left side (-1) uses entry 0 and the right side (+1) entry 1, so the list
                 // needs at least two. The -90 degree turn about x points the jet, which follows
                 // the object's forward axis, upwards.
                 Spawn(TheFX().confettiDirectionalPrefabs[side > 0 ? 1 : 0],
                       middle->position() + glm::vec3(side * 1.5f, 0.5f, 0.0f),
                       {-90.0f, 0.0f, 0.0f});
             }
         }},
        {ACT_SPACING, "Revive puff",
         [this] { Spawn(TheFX().poofPrefab, player->position() + glm::vec3(0, 1, 0)); }},
        {ACT_SPACING, "Boss kick flash",
         [this] {
             // This flash is an existing object that is moved and reused, not a template to
             // instantiate.
             engine::GameObject& flash = *TheFX().cfxrHitB;
             flash.transform().SetPosition(middle->position() + glm::vec3(0.0f, 1.0f, -0.5f));
             // The effect plays on being enabled, so it is switched off first: if it were still
             // active from the previous round, enabling it alone would change nothing.
             flash.SetActive(false);
             flash.SetActive(true);
             FX::Play(&FX::lastKick);
         }},
    };
}

std::vector<FxDemoDirector::Act> FxDemoDirector::Reactions() {
    // The longer waits give the preceding reaction time to play out. The final PlayRun(0) ends the
    // running sound before the single clips begin.
    return {
        {ACT_SPACING, "Angry reaction", [this] { FX::PlayAngryReaction(left); }},
        {3.2f, "Miss reaction", [this] { FX::PlayMissReaction(right, false); }},
        {3.2f, "Laugh reaction", [] { FX::PlayLaughReaction(0); }},
        {2.0f, "Exhaustion reaction", [] { FX::PlayLaughReaction(1); }},
        {2.0f, "Running loop", [] { FX::PlayRun(1); }},
        {2.0f, "Fast running loop", [] { FX::PlayRun(2); }},
        {2.0f, "Running stops", [] { FX::PlayRun(0); }},
    };
}

std::vector<FxDemoDirector::Act> FxDemoDirector::Sounds() {
    std::vector<Act> acts;
    for (const engine::AudioClipPtr& clip : feedback::Clips().All()) {
        // The two running clips are skipped here, since Reactions presents running through
        // PlayRun, which can also stop it.
        if (clip == feedback::Clips().normalRun || clip == feedback::Clips().fastRun) {
            continue;
        }
        // The lambda keeps its own copy of the clip pointer, because the loop variable is gone by
        // the time the act is played. The audio source is looked up at that later moment.
        acts.push_back(
            {CLIP_SPACING, "Sound: " + clip->name(), [clip] { TheFX().mainSource.Play(clip); }});
    }
    return acts;
}

engine::Routine FxDemoDirector::Show() {
    // The list is built once and lives in the routine across all rounds. Many of its lambdas
    // capture the director, so it must outlive the routine.
    std::vector<Act> acts = Opening();
    for (std::vector<Act> part : {Effects(), Reactions(), Sounds()}) {
        acts.insert(acts.end(), part.begin(), part.end());
    }
    while (true) {
        for (const Act& act : acts) {
            co_await engine::WaitForSeconds(act.after);
            // Tested after the wait because objects can disappear during it. If anything is
            // missing, the show ends for good instead of skipping the act.
            if (FX::Instance == nullptr || !player || !left || !middle || !right) {
                co_return;
            }
            // The caption is optional; without it the acts still play.
            if (caption) {
                caption->SetText(act.name);
            }
            act.play();
        }
        // Separates the rounds: with the first act's own 0.35 s, the confetti returns 1.65 s after
        // the last sound starts.
        co_await engine::WaitForSeconds(ACT_SPACING);
    }
}

} // namespace content::fxdemo
