/*
 * Plays sounds through a shared pool of audio sources. PlaySfx drops stale sources, searches round
 * the pool from m_Index for an idle one, adds a source if all are busy, then configures and plays
 * it. The pool is static and can outlive a world, so the cleanup has to come before any source is
 * used.
 */
#include "game/feedback/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr const char* SOUND_KEY = "Sound";
constexpr const char* PARENT_NAME = "AudioSources";
constexpr const char* SOURCE_NAME = "Source";

} // namespace

void SoundManager::ForgetLostSources() {
    // Sources of another world cannot be used in this one, so the whole pool is dropped and the
    // index restarts.
    if (!m_Parent || &m_Parent->gameObject().world() != &engine::World::Current()) {
        m_Parent.Reset();
        m_AudioSource.clear();
        m_Index = 0;
        return;
    }
    std::erase_if(m_AudioSource,
                  [](const engine::Ref<engine::AudioSource>& source) { return !source; });
    // Erasing sources can leave the index past the end, and PlaySfx uses it to index the vector
    // without a check of its own.
    if (m_Index >= static_cast<int>(m_AudioSource.size())) {
        m_Index = 0;
    }
}

engine::AudioSource* SoundManager::AddSource() {
    engine::World& world = engine::World::Current();
    if (!m_Parent) {
        engine::GameObject* parent = world.CreateGameObject(PARENT_NAME);
        world.DontDestroyOnLoad(parent);
        m_Parent = &parent->transform();
    }
    engine::GameObject* holder = world.CreateGameObject(SOURCE_NAME, m_Parent.Get());
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    m_AudioSource.emplace_back(source);
    return source;
}

void SoundManager::PlaySfx(const SoundInfo& soundInfo, glm::vec3 position) {
    if (engine::PlayerPrefs::GetInt(SOUND_KEY, 1) != 1 || !soundInfo._Clip) {
        return;
    }
    // Has to come before ForgetLostSources, which asks for the current world.
    if (!engine::World::HasCurrent()) {
        spdlog::warn("sound played without a world; ignored");
        return;
    }
    ForgetLostSources();
    if (m_Parent && !m_Parent->gameObject().activeInHierarchy()) {
        // The pool is being torn down with its world.
        return;
    }
    engine::AudioSource* candidate = nullptr;
    if (m_AudioSource.empty()) {
        candidate = AddSource();
    } else {
        candidate = m_AudioSource[m_Index].Get();
    }
    int tried = 1;
    // With three busy sources and index 0, the loop tries 0, 1 and 2, wraps the index back to 0
    // and adds a fourth source, which is idle and ends the loop.
    while (candidate->isPlaying()) {
        const int poolSize = static_cast<int>(m_AudioSource.size());
        m_Index = (m_Index + 1) % poolSize;
        if (tried < poolSize) {
            candidate = m_AudioSource[m_Index].Get();
            ++tried;
        } else {
            candidate = AddSource();
        }
    }
    // A reused source still holds the last sound's settings, so each one is written again before
    // Play.
    candidate->transform().SetPosition(position);
    candidate->clip = soundInfo._Clip;
    candidate->volume = soundInfo._Volume;
    candidate->pitch = soundInfo._Pitch();
    candidate->spatialBlend = soundInfo._IsSpatial ? 1.0f : 0.0f;
    candidate->Play();
}

} // namespace game
