#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/AdvertPresenter.h"
#include "game/sdk/TimedAdvertPresenter.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// An advert as a full-screen overlay over the game: a sponsor card with its countdown of
// unscaled seconds and a close button. It survives scene loads and leaves when the advert
// closes.
class AdvertOverlay : public AdvertPresenter {
public:
    ~AdvertOverlay() override;

    void Show(const AdvertRequest& request, Closed onClosed) override;
    bool IsShowing() const override { return timer_.IsShowing(); }
    void Close() override;
    void Advance() override;

    // The countdown's text as shown, for tools and tests.
    std::string countdownText() const;

private:
    void TakeDown();

    TimedAdvertPresenter timer_;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::Text> countdown_;
};

} // namespace game
