/*
 * Runs one visit to the chest room, from the fade in to the close action. Show shuffles the prizes
 * and opens the view; the view then calls NextReward and CollectReward for a chest, and
 * ShowButtons when chests remain but no key is lit. A completed video leads through ONComplete to
 * refilled keys, while the refusal button or the view's closing timer ends in Hide. NextReward and
 * CollectReward both work on the front of _rewardsLeft, so a prize must be read before it is
 * collected.
 */
#include "game/meta/ChestRoomAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/ListExtensions.h"
#include "game/economy/OldGenericRewardAnimator.h"
#include "game/feedback/FX.h"
#include "game/feedback/SoundManager.h"
#include "game/meta/ChestRoomTuning.h"
#include "game/meta/ChestRoomView.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"

#include <algorithm>

namespace game {

namespace {

using Palvex::Meta::RVModules::UI::ChestRoomView;

// A big prize flies as this many coins at most: each icon is an object, and past a score of
// them the burst reads the same.
constexpr int MOST_FLYING_COINS = 24;

// A UI object is measured by the midpoint of its world corners 0 and 2, so the result does not
// depend on its pivot: (100, 200) and (300, 260) give (200, 230). Other objects use their
// position.
glm::vec2 ScreenCentreOf(const engine::Transform& transform) {
    if (const auto* rect = transform.gameObject().GetComponent<engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        return glm::vec2(corners[0] + corners[2]) * 0.5f;
    }
    return glm::vec2(transform.position());
}

glm::vec3 PlayerPosition() {
    const PlayerScript* player = PlayerScript::Instance;
    return player != nullptr ? player->transform().position() : glm::vec3(0.0f);
}

} // namespace

ChestRoomAdapter* ChestRoomAdapter::Instance() {
    if (!instance_ && engine::World::HasCurrent()) {
        // Awake switches the room's object off, so the search has to include inactive objects.
        instance_ = engine::World::Current().FindObjectOfType<ChestRoomAdapter>(true);
    }
    return instance_.Get();
}

void ChestRoomAdapter::Awake() {
    instance_ = this;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (engine::Button* video = rvButton.Get()) {
        video->onClick.Subscribe([this] { OnRVClicked(); });
    }
    if (engine::Button* leave = noThanksButton.Get()) {
        leave->onClick.Subscribe([this] { OnNoThanksClicked(); });
    }
    // Comes last, after the buttons are wired, so the room waits hidden until Show activates it.
    gameObject().SetActive(false);
}

void ChestRoomAdapter::OnDestroy() {
    // Only the registered room clears the reference; destroying a spare one leaves the other
    // reachable.
    if (instance_ == this) {
        instance_.Reset();
    }
}

bool ChestRoomAdapter::IsShown() const {
    return gameObject().activeInHierarchy();
}

void ChestRoomAdapter::InitRewards() {
    // The best prize is kept apart for display and also joins the draw, so the list holds one more
    // than defaultRewards: 8 defaults make 9 prizes, one for each chest at the view's default
    // chestsMax.
    _bestReward = defaultBestReward;
    _rewardsLeft = defaultRewards;
    _rewardsLeft.push_back(_bestReward);
    ListExtensions::Shuffle(_rewardsLeft);
}

void ChestRoomAdapter::Show(std::function<void()> onClose) {
    _callback = std::move(onClose);
    InitRewards();
    gameObject().SetActive(true);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Input is accepted from the start of the fade, not from its end.
        group->interactable = true;
        group->blocksRaycasts = true;
        engine::Tween::Fade(*group, 1.0f, ChestRoomTuning::FADE_IN_SECONDS);
    }
    // Both stay hidden until the view finds chests left and no key lit.
    SetButtonShown(rvButton, false);
    SetButtonShown(noThanksButton, false);
    if (ChestRoomView* view = chestRoomView.Get()) {
        view->OnOpen();
    }
}

void ChestRoomAdapter::Hide() {
    // A timer still pending would bring up the refusal button after the room is left.
    if (_buttonTweens) {
        _buttonTweens->Kill();
        _buttonTweens = nullptr;
    }
    if (ChestRoomView* view = chestRoomView.Get()) {
        view->DisposeManaged();
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A fade in still running would raise the alpha again after it is zeroed.
        engine::Tween::Kill(*group);
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    gameObject().SetActive(false);
    // Taken first: the close action reloads the level, and a second Hide must not run it again.
    std::function<void()> close = std::move(_callback);
    _callback = nullptr;
    if (close) {
        close();
    }
}

void ChestRoomAdapter::SetButtonShown(const engine::Ref<engine::Button>& button, const bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

// The video button appears at once and the refusal 3 s later. Calling this again kills the earlier
// timer and restarts the wait, so no two timers run together.
void ChestRoomAdapter::ShowButtons() {
    SetButtonShown(rvButton, true);
    SetButtonShown(noThanksButton, false);
    if (_buttonTweens) {
        _buttonTweens->Kill();
    }
    _buttonTweens = engine::Tween::DelayedCall(*this, ChestRoomTuning::NO_THANKS_DELAY,
                                               [this] { SetButtonShown(noThanksButton, true); });
}

void ChestRoomAdapter::HideButtons() {
    if (_buttonTweens) {
        _buttonTweens->Kill();
        _buttonTweens = nullptr;
    }
    SetButtonShown(rvButton, false);
    SetButtonShown(noThanksButton, false);
}

void ChestRoomAdapter::OnRVClicked() {
    // The answer may arrive after the room is destroyed, so the callback holds a reference that
    // can lapse rather than a bare `this`.
    const engine::Ref<ChestRoomAdapter> self(this);
    Kelvari::ShowRewardedVideo(
        [self](const bool success) {
            if (ChestRoomAdapter* room = self.Get()) {
                room->ONComplete(success);
            }
        },
        ChestRoomTuning::PLACEMENT);
}

void ChestRoomAdapter::ONComplete(const bool success) {
    // Without success nothing changes: the buttons stay as they are, so the player can try again
    // or leave.
    if (!success) {
        return;
    }
    HideButtons();
    if (ChestRoomView* view = chestRoomView.Get()) {
        view->FillUpKeys();
    }
}

void ChestRoomAdapter::OnNoThanksClicked() {
    Hide();
}

std::optional<RewardInfo> ChestRoomAdapter::NextReward() const {
    // Once all prizes are paid, the empty result leaves the chest without content.
    if (_rewardsLeft.empty()) {
        return std::nullopt;
    }
    return _rewardsLeft.front();
}

void ChestRoomAdapter::CollectReward() {
    if (!_rewardsLeft.empty()) {
        // Copied, since the amount is still needed after the erase below drops the front entry.
        const RewardInfo prize = _rewardsLeft.front();
        if (GCM* manager = GCM::Instance) {
            manager->SetCoinBalance(manager->coinBalance() + prize.Amount);
        }
        FlyCoins(prize.Amount);
        const engine::Ref<ChestRoomAdapter> self(this);
        engine::Tween::DelayedCall(*this, ChestRoomTuning::BIG_GEM_DELAY, [self] {
            if (ChestRoomAdapter* room = self.Get(); room != nullptr && room->chestRoomView) {
                SoundManager::PlaySfx(room->chestRoomView->BigGemSound, PlayerPosition());
            }
        });
        // Removed before the observers run, so one that asks for the next prize already gets the
        // following one.
        _rewardsLeft.erase(_rewardsLeft.begin());
        OnRewardCollected.Invoke(prize.Amount);
    }
    // Reached even with no prize left, so the view can still offer keys or close the room.
    if (ChestRoomView* view = chestRoomView.Get()) {
        view->OnChestOpened();
    }
}

void ChestRoomAdapter::FlyCoins(const int amount) {
    OldGenericRewardAnimator* animator = OldGenericRewardAnimator::Instance();
    const CanvasScript* canvas = CanvasScript::Instance;
    // Only the flying icons are skipped here; the balance has already been raised by the caller.
    if (animator == nullptr || amount <= 0) {
        return;
    }
    const ChestRoomView* view = chestRoomView.Get();
    const engine::Transform* from = view != nullptr ? view->Root() : nullptr;
    // Coins start from the chest being opened, or from the animator's own place when there is
    // none.
    animator->SetDefaultOrigin(ScreenCentreOf(from != nullptr ? *from : animator->transform()));
    const glm::vec2 size(ChestRoomTuning::COIN_ICON_SIZE);
    // The icon count is capped but the full amount is still passed on: a prize of 500 flies as 24
    // icons, one of 10 as 10.
    animator->AnimateCurrency(
        amount, std::min(amount, MOST_FLYING_COINS), nullptr,
        canvas != nullptr ? canvas->coinIcon.Get() : nullptr, size, false, true,
        [self = engine::Ref<ChestRoomAdapter>(this)] {
            ChestRoomAdapter* room = self.Get();
            const float now = engine::Time::unscaledTime();
            // Spaces out the coin sounds: after one at 5.00 s, a call at 5.05 s stays silent and
            // one at 5.12 s plays. The negative starting value lets the very first one through.
            if (room != nullptr &&
                (room->lastCoinSound_ < 0.0f ||
                 now - room->lastCoinSound_ >= ChestRoomTuning::SMALL_COIN_SOUND_GAP)) {
                room->lastCoinSound_ = now;
                FX::Play(&FX::smallCoinCollect);
            }
        },
        {}, 0.0f, nullptr, ChestRoomTuning::COIN_CIRCLE_SIZE);
}

} // namespace game
