/*
 * Keeps a static list of enabled handlers and offers the back key from the newest to the oldest.
 * Enabling puts a handler at the end of the list; disabling or destroying takes it out.
 */
#include "game/system/BackHandler.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

BackHandler& BackHandler::Attach(engine::GameObject& panel, std::function<void()> onBack) {
    // The wrapper returns true even for an empty onBack, so such a panel still takes the key.
    return AttachPassing(panel, [onBack = std::move(onBack)] {
        if (onBack) {
            onBack();
        }
        return true;
    });
}

BackHandler& BackHandler::AttachPassing(engine::GameObject& panel, std::function<bool()> onBack) {
    auto& handler = *panel.AddComponent<BackHandler>();
    handler.onBack = std::move(onBack);
    return handler;
}

bool BackHandler::HandleBack() {
    std::erase_if(shown_, [](const engine::Ref<BackHandler>& entry) { return !entry; });
    // Copied: a handler may show or hide panels, which changes the list.
    const std::vector<engine::Ref<BackHandler>> shown = shown_;
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        BackHandler* const handler = entry->Get();
        // Checked at call time, since a handler that passed the key on may have hidden or
        // destroyed a panel further down the copy.
        if (handler != nullptr && handler->isActiveAndEnabled() && handler->onBack &&
            handler->onBack()) {
            return true;
        }
    }
    return false;
}

void BackHandler::OnEnable() {
    // Leaving first keeps one entry per handler.
    Leave();
    shown_.emplace_back(this);
}

void BackHandler::OnDisable() {
    Leave();
}

void BackHandler::OnDestroy() {
    Leave();
}

void BackHandler::Leave() {
    std::erase_if(shown_, [this](const engine::Ref<BackHandler>& entry) {
        return !entry || entry.Get() == this;
    });
}

} // namespace game
