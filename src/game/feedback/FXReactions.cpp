/*
 * Runs the timed reactions that float above characters. Angry and miss reactions share one
 * following routine and one busy flag, so at most one of them is started while the flag is clear.
 * Laughs and exhaustion follow the player instead, each with its own flag. Since targets can
 * vanish between frames, the routines hold references and test them again after waiting.
 */
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/feedback/FX.h"

#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr float REACTION_SECONDS = 3.0f;
constexpr glm::vec3 ANGRY_OFFSET{0.8f, 3.0f, 0.5f};
constexpr glm::vec3 MISS_OFFSET{0.8f, 1.6f, 0.5f};
constexpr float MISS_SHOW_FROM = 0.15f;
constexpr glm::vec3 LAUGH_OFFSET{1.5f, 3.3f, 0.5f};
constexpr float LAUGH_SOUND_DELAY = 0.4f;
constexpr float LAUGH_SECONDS = 1.5f;
constexpr float LAUGH_COOLDOWN = 8.0f;
constexpr int LAUGH = 0;
constexpr int EXHAUSTION = 1;

// Null both when no callback is set and when the callback has no player to give.
engine::Transform* LivePlayer() {
    return FX::player ? FX::player() : nullptr;
}

} // namespace

engine::Routine FX::AngryReaction(engine::Ref<engine::Transform> t) {
    if (mojiPlaying) {
        co_return;
    }
    co_await FollowAbove(reactionsParent, t, ANGRY_OFFSET, 0.0f);
}

engine::Routine FX::MissReaction(engine::Ref<engine::Transform> t) {
    if (mojiPlaying) {
        co_return;
    }
    co_await FollowAbove(missReactionsParent, t, MISS_OFFSET, MISS_SHOW_FROM);
}

engine::Routine FX::FollowAbove(engine::Ref<engine::Transform> parent,
                                engine::Ref<engine::Transform> t, glm::vec3 offset,
                                float showFrom) {
    if (!parent || parent->childCount() == 0) {
        spdlog::warn("effects have no reactions to show");
        co_return;
    }
    // Set only after the check for children, so an early exit cannot leave the flag on. Every path
    // past this point reaches the line that clears it.
    mojiPlaying = true;
    const engine::Ref<engine::GameObject> reaction =
        &parent->GetChild(engine::Random::Range(0, parent->childCount()))->gameObject();
    float elapsed = 0.0f;
    // Ends early if the target or the reaction object is destroyed.
    while (elapsed < REACTION_SECONDS && t && reaction) {
        // The reaction stays hidden until showFrom but is already being positioned. At 0.1 s a
        // frame, a miss is hidden at 0 and 0.1 and appears on the third pass, at 0.2.
        if (elapsed >= showFrom && !reaction->activeSelf()) {
            reaction->SetActive(true);
        }
        reaction->transform().SetPosition(t->position() + offset);
        elapsed += engine::Time::smoothDeltaTime();
        co_await engine::NextFrame();
    }
    if (reaction) {
        reaction->SetActive(false);
    }
    mojiPlaying = false;
}

engine::Routine FX::LaughReaction(int indx) {
    // The index selects from an array of two flags, so it is checked before use.
    if (indx != LAUGH && indx != EXHAUSTION) {
        spdlog::warn("no laugh reaction of index {}", indx);
        co_return;
    }
    if (laughterPlaying[indx] || OnBonusRun()) {
        co_return;
    }
    const int count = laughReactionParent ? laughReactionParent->childCount() : 0;
    // The last child is reserved for exhaustion, so a laugh needs at least two children.
    if ((indx == EXHAUSTION && count < 1) || (indx == LAUGH && count < 2)) {
        spdlog::warn("effects have no {} reaction to show", indx == LAUGH ? "laugh" : "exhaustion");
        co_return;
    }
    laughterPlaying[indx] = true;
    // The integer draw excludes its maximum. With 5 children, laughs come from 0 to 3 and
    // exhaustion is 4.
    const int child = indx == EXHAUSTION ? count - 1 : engine::Random::Range(0, count - 1);
    const engine::Ref<engine::GameObject> reaction =
        &laughReactionParent->GetChild(child)->gameObject();
    if (engine::Transform* shown = LivePlayer()) {
        reaction->transform().SetPosition(shown->position() + LAUGH_OFFSET);
    }
    reaction->SetActive(true);

    // The reaction stays where it was placed during this wait; following starts afterwards.
    co_await engine::WaitForSeconds(LAUGH_SOUND_DELAY);
    if (indx == LAUGH && !laughterClips.empty()) {
        mainSource.Play(
            laughterClips[engine::Random::Range(0, static_cast<int>(laughterClips.size()))]);
    }
    float elapsed = 0.0f;
    while (elapsed < LAUGH_SECONDS && reaction) {
        engine::Transform* followed = LivePlayer();
        // Losing the player ends the following, but the reaction is still hidden and the cooldown
        // still runs.
        if (followed == nullptr) {
            break;
        }
        reaction->transform().SetPosition(followed->position() + LAUGH_OFFSET);
        elapsed += engine::Time::smoothDeltaTime();
        co_await engine::NextFrame();
    }
    if (reaction) {
        reaction->SetActive(false);
    }
    // A full laugh holds its flag for about 0.4 + 1.5 + 8 = 9.9 s.
    co_await engine::WaitForSeconds(LAUGH_COOLDOWN);
    // The exhaustion flag stays set: it shows once a level.
    if (indx == LAUGH) {
        laughterPlaying[LAUGH] = false;
    }
}

} // namespace game
