/*
 * Puts a listener on its world's AudioService list while it is enabled and takes it off when
 * disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioService::Of(world()).AddListener(*this);
}

void AudioListener::OnDisable() {
    AudioService::Of(world()).RemoveListener(*this);
}

} // namespace engine
