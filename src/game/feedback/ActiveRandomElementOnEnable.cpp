/*
 * Turns enabling into a chance to activate one element, and disabling into deactivating them all.
 * The show step hides nothing, so the elements need to start out inactive.
 */
#include "game/feedback/ActiveRandomElementOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/feedback/SoundManager.h"

namespace game {

void ActiveRandomElementOnEnable::OnEnable() {
    OnOff(true);
}

void ActiveRandomElementOnEnable::OnDisable() {
    OnOff(false);
}

void ActiveRandomElementOnEnable::OnOff(bool on) {
    if (on) {
        ShowOne();
    } else {
        HideAll();
    }
}

void ActiveRandomElementOnEnable::ShowOne() {
    // The empty check comes first because the pick needs an element. A chance of 0 never shows
    // one, as no draw is below it.
    if (m_Elements.empty() || engine::Random::Range(0.0f, 1.0f) >= m_ChanceToSelectOne) {
        return;
    }
    const Element& chosen =
        m_Elements[engine::Random::Range(0, static_cast<int>(m_Elements.size()))];
    if (chosen._Object) {
        chosen._Object->SetActive(true);
    }
}

void ActiveRandomElementOnEnable::HideAll() {
    for (const Element& element : m_Elements) {
        if (element._Object) {
            element._Object->SetActive(false);
        }
        SoundManager::PlaySfx(element._Sound, transform().position());
    }
}

} // namespace game
