#pragma once

#include "engine/core/Ref.h"
#include "game/feedback/SoundInfo.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace game {

// A process-wide pool of one-shot sources under "AudioSources", which survives scene loads.
// It grows whenever every source is busy and never shrinks, so it settles at the largest
// number of sounds that overlapped.
class SoundManager {
public:
    static inline engine::Ref<engine::Transform> m_Parent;
    static inline std::vector<engine::Ref<engine::AudioSource>> m_AudioSource;
    static inline int m_Index = 0;

    // Plays at a world position unless the stored "Sound" setting is off. A sound the content
    // left without a clip plays nothing and takes no source.
    static void PlaySfx(const SoundInfo& soundInfo, glm::vec3 position);

private:
    static engine::AudioSource* AddSource();
    // A pool of another world, or sources destroyed by hand, are forgotten.
    static void ForgetLostSources();
};

} // namespace game
