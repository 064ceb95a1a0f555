#pragma once

#include "game/sdk/AdvertPresenter.h"

namespace game {

// An advert with nothing on screen: it closes by itself when its countdown of unscaled time
// is over, or earlier through Close().
class TimedAdvertPresenter : public AdvertPresenter {
public:
    void Show(const AdvertRequest& request, Closed onClosed) override;
    bool IsShowing() const override { return showing_; }
    void Close() override;
    void Advance() override;

    float secondsLeft() const;

private:
    void Finish(bool ranToEnd);

    bool showing_ = false;
    double shownAt_ = 0.0;
    float seconds_ = 0.0f;
    Closed onClosed_;
};

} // namespace game
