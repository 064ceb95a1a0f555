#pragma once

#include <functional>
#include <string>

namespace game {

enum class AdvertKind { Interstitial, RewardedVideo };

struct AdvertRequest {
    AdvertKind kind = AdvertKind::Interstitial;
    std::string placement;
    // Unscaled seconds of the countdown.
    float seconds = 0.0f;
};

// Puts an advert on screen. The SDK facade asks for one advert at a time.
class AdvertPresenter {
public:
    // Called once when the advert closes: true when its countdown ran to the end.
    using Closed = std::function<void(bool ranToEnd)>;

    virtual ~AdvertPresenter() = default;

    virtual void Show(const AdvertRequest& request, Closed onClosed) = 0;
    virtual bool IsShowing() const = 0;
    // The close button: ends the advert before its countdown is over.
    virtual void Close() = 0;
    // Called once per frame by the SDK, before the game's updates.
    virtual void Advance() {}
};

} // namespace game
