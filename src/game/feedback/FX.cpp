/*
 * Routes static calls to the one live effects object, which holds the pools, the clips and the
 * running loop. The object registers itself in Start, so calls made before that do nothing. Clips
 * and pooled effects are named by pointer to member, which lets one function serve every field of
 * a type. Reactions run as routines owned by the live object.
 */
#include "game/feedback/FX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/GCM.h"

#include <spdlog/spdlog.h>
#include <utility>

namespace game {

void FX::Start() {
    Instance = this;
}

void FX::OnDestroy() {
    // If another instance has registered since, its registration is kept.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void FX::PlayRun(int type) {
    if (Instance != nullptr) {
        Instance->SwitchRunLoop(type);
    }
}

bool FX::RunLoopPlaying() {
    return Instance != nullptr && Instance->runSource && Instance->runSource->isPlaying();
}

void FX::Play(engine::AudioClipPtr FX::*clip) {
    // The second test reads the clip the member pointer selects, so an empty clip does not use up
    // a source's turn.
    if (Instance != nullptr && Instance->*clip) {
        Instance->mainSource.Play(Instance->*clip);
    }
}

void FX::Play(CounterLargePS FX::*effect, glm::vec3 pos) {
    if (Instance != nullptr) {
        (Instance->*effect).Play(pos);
    }
}

void FX::Play(CounterSmallPS FX::*effect, glm::vec3 pos) {
    if (Instance != nullptr) {
        (Instance->*effect).Play(pos);
    }
}

void FX::PlayAngryReaction(engine::Ref<engine::Transform> t) {
    if (Instance != nullptr) {
        Instance->StartRoutine(Instance->AngryReaction(std::move(t)));
    }
}

void FX::PlayMissReaction(engine::Ref<engine::Transform> t, bool /*lockMoji*/) {
    if (Instance != nullptr) {
        Instance->StartRoutine(Instance->MissReaction(std::move(t)));
    }
}

void FX::PlayLaughReaction(int indx) {
    if (Instance != nullptr) {
        Instance->StartRoutine(Instance->LaughReaction(indx));
    }
}

void FX::SwitchRunLoop(int type) {
    if (GCM::Instance == nullptr || !GCM::Instance->HasAudio) {
        return;
    }
    if (!runSource) {
        spdlog::warn("effects have no running-loop source");
        return;
    }
    switch (type) {
    // Each loop sets its clip before playing, and an unknown type leaves the current loop as it
    // is.
    case 0:
        runSource->Stop();
        break;
    case 1:
        runSource->clip = normalRunClip;
        runSource->Play();
        break;
    case 2:
        runSource->clip = fastRunClip;
        runSource->Play();
        break;
    default:
        spdlog::warn("no running loop of type {}", type);
        break;
    }
}

bool FX::OnBonusRun() {
    // Calling an empty std::function throws, so an unset callback counts as not being on the bonus
    // run.
    return playerOnBonusRun && playerOnBonusRun();
}

} // namespace game
