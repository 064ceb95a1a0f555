#include "game/feedback/FX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/GCM.h"

#include <spdlog/spdlog.h>

namespace game {

void FX::Start() {
    Instance = this;
}

void FX::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void FX::PlayRun(int type) {
    if (GCM::Instance == nullptr || !GCM::Instance->HasAudio) {
        return;
    }
    if (!runSource) {
        spdlog::warn("effects have no running-loop source");
        return;
    }
    switch (type) {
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
    return playerOnBonusRun && playerOnBonusRun();
}

} // namespace game
