/*
 * Wraps the board view with its backdrop and continue button. Awake hides all three and ties the
 * button to Hide; Show brings up the backdrop and the view at once and the button after a delay.
 * The view decides what a press means, through StopShowing, and calls the completion callback
 * itself when it closes.
 */
#include "game/meta/LeaderboardParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/meta/LeaderboardLayoutView.h"
#include "game/meta/LeaderboardTuning.h"

namespace game::Palvex::Meta {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

LeaderboardParent* LeaderboardParent::Instance() {
    if (!instance_ && engine::World::HasCurrent()) {
        instance_ = engine::World::Current().FindObjectOfType<LeaderboardParent>(true);
    }
    return instance_.Get();
}

void LeaderboardParent::Awake() {
    // Registering here spares Instance a scene search while this object lives.
    instance_ = this;
    if (engine::Button* button = ContinueButton.Get()) {
        button->onClick.Subscribe([this] { Hide(); });
    }
    SetShown(ButtonRoot, false);
    SetShown(Shadow, false);
    if (View) {
        View->gameObject().SetActive(false);
    }
}

void LeaderboardParent::OnDestroy() {
    // A newer overlay may have registered already, and its reference must stay.
    if (instance_ == this) {
        instance_.Reset();
    }
}

void LeaderboardParent::Show(const int previousScore, const int newScore,
                             const std::string& playerName,
                             std::optional<engine::Sprite> playerFlag,
                             std::function<void()> onComplete) {
    gameObject().SetActive(true);
    SetShown(Shadow, true);
    // The button may still be visible from an earlier showing, so it is hidden before the delay
    // starts.
    SetShown(ButtonRoot, false);
    engine::Tween::DelayedCall(*this, LeaderboardTuning::BUTTON_DELAY,
                               [this] { SetShown(ButtonRoot, true); });
    if (LeaderboardLayoutView* view = View.Get()) {
        view->Show(previousScore, newScore, playerName, std::move(playerFlag),
                   std::move(onComplete));
    } else if (onComplete) {
        // Without a view nothing else would report the end, so the callback runs at once and the
        // flow moves on. It is still intact here, being moved only in the branch above.
        onComplete();
    }
}

void LeaderboardParent::Hide() {
    if (LeaderboardLayoutView* view = View.Get()) {
        view->StopShowing();
    }
    SetShown(ButtonRoot, false);
}

void LeaderboardParent::HideChrome() {
    SetShown(ButtonRoot, false);
    SetShown(Shadow, false);
}

} // namespace game::Palvex::Meta
