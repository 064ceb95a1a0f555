/*
 * Forwards static calls to the haptics service of the current World, looked up afresh on each
 * call. Without a World the calls do nothing, or return an empty or zero result.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/World.h"
#include "engine/haptics/HapticsService.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

HapticsService* CurrentService() {
    if (!World::HasCurrent()) {
        spdlog::warn("haptics used without a world; ignored");
        return nullptr;
    }
    return &HapticsService::Of(World::Current());
}

} // namespace

void Haptics::Play(HapticType type) {
    if (HapticsService* service = CurrentService()) {
        service->Play(type);
    }
}

void Haptics::Vibrate() {
    Play(HapticType::Vibration);
}

HapticRecorder& Haptics::recorder() {
    if (HapticsService* service = CurrentService()) {
        return service->recorder();
    }
    // Without a world nothing plays, so an empty recorder tells the truth.
    static HapticRecorder nothingPlayed;
    // The caller gets a mutable reference and may have recorded into it, so it is emptied on each
    // call.
    nothingPlayed.Clear();
    return nothingPlayed;
}

void Haptics::SetScreenShake(bool enabled) {
    if (HapticsService* service = CurrentService()) {
        service->SetScreenShakeEnabled(enabled);
    }
}

glm::vec3 Haptics::screenShakeOffset() {
    // Checking for a World first keeps a camera that asks every frame from logging
    // CurrentService's warning.
    HapticsService* service = World::HasCurrent() ? CurrentService() : nullptr;
    return service != nullptr ? service->screenShakeOffset() : glm::vec3(0.0f);
}

} // namespace engine
