/*
 * Draws an advert over the game while timer_ does the counting. Show builds the overlay and starts
 * the timer, Advance refreshes the countdown, and the timer's callback takes the overlay down
 * before telling the caller. The close button goes through Kelvari::CloseAdvert, which calls Close
 * on the current presenter.
 */
#include "game/sdk/AdvertOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/ContentCatalogue.h"
#include "game/sdk/Kelvari.h"

#include <cmath>
#include <utility>

namespace game {

AdvertOverlay::~AdvertOverlay() {
    TakeDown();
}

void AdvertOverlay::Show(const AdvertRequest& request, Closed onClosed) {
    TakeDown();
    // Without a world there is nothing to draw on, but the timer is still started.
    if (engine::World::HasCurrent()) {
        AdvertOverlayParts parts = Catalogue().advertOverlay(
            engine::World::Current(), request.kind == AdvertKind::RewardedVideo, request.placement,
            [] { Kelvari::CloseAdvert(); });
        overlay_ = parts.root;
        countdown_ = parts.countdown;
    }
    timer_.Show(request, [this, onClosed = std::move(onClosed)](bool ranToEnd) {
        TakeDown();
        if (onClosed) {
            onClosed(ranToEnd);
        }
    });
    // Fills in the countdown text right away instead of waiting for the next frame's Advance.
    Advance();
}

void AdvertOverlay::Close() {
    timer_.Close();
}

void AdvertOverlay::Advance() {
    timer_.Advance();
    if (engine::Text* countdown = countdown_.Get()) {
        // Rounding up shows 5 for 4.2 seconds left, and 0 only once the time is up.
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(timer_.secondsLeft()))));
    }
}

std::string AdvertOverlay::countdownText() const {
    const engine::Text* countdown = countdown_.Get();
    return countdown != nullptr ? countdown->text() : std::string();
}

void AdvertOverlay::TakeDown() {
    if (engine::GameObject* overlay = overlay_.Get();
        overlay != nullptr && engine::World::HasCurrent()) {
        engine::World::Current().Destroy(overlay);
    }
    overlay_ = nullptr;
    countdown_ = nullptr;
}

} // namespace game
