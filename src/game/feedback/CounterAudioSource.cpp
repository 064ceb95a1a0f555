/*
 * Hands each clip to the next child's audio source in turn, wrapping after the last.
 */
#include "game/feedback/CounterAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/GCM.h"

#include <spdlog/spdlog.h>

namespace game {

void CounterAudioSource::Play(const engine::AudioClipPtr& clip) {
    if (GCM::Instance == nullptr || !GCM::Instance->HasAudio) {
        return;
    }
    if (!parent || parent->childCount() == 0) {
        spdlog::warn("rotating sound set has no sources; '{}' not played",
                     clip ? clip->name() : "no clip");
        return;
    }
    // The number of children can differ from the last call, so a stale index restarts at 0.
    if (counter < 0 || counter >= parent->childCount()) {
        counter = 0;
    }
    engine::Transform* child = parent->GetChild(counter);
    // The index moves on before the source is looked up, so a child without one costs a single
    // clip and does not block the rotation. Three children give 0, 1, 2, 0.
    counter = counter + 1 < parent->childCount() ? counter + 1 : 0;
    auto* source = child->gameObject().GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        spdlog::warn("rotating sound set: '{}' has no audio source", child->gameObject().name);
        return;
    }
    source->clip = clip;
    source->Play();
}

} // namespace game
