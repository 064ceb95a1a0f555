/*
 * A tap reaches OnClick, which checks for a key and leaves the spending to the room view. Open
 * then plays the lid through ChestVisual, and its callback leads to OnOpened, which tells the view
 * first and shows the prize from content afterwards. Setup returns the chest to its closed state
 * for another round.
 */
#include "game/meta/Chest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "game/meta/ChestHidder.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/ChestVisual.h"
#include "game/meta/KeyArea.h"

#include <spdlog/spdlog.h>

namespace game::Palvex::Meta::RVModules::UI {

void Chest::Setup(const float delay) {
    if (engine::Button* press = button.Get()) {
        // Without this, a second Setup would leave two handlers on one button.
        press->onClick.Clear();
        press->onClick.Subscribe([this] { OnClick(); });
    }
    isOpen = false;
    content.reset();
    if (chestHidder) {
        engine::Destroy(&chestHidder->gameObject());
        chestHidder = nullptr;
    }
    if (chestVisual) {
        chestVisual->Show(delay);
    }
}

void Chest::OnClick() {
    ChestRoomView* view = chestRoomView.Get();
    if (isOpen || view == nullptr || !view->keyArea || !view->keyArea->HasEnabledKey()) {
        return;
    }
    // Set before the view is called, so another tap can't spend a second key on this chest.
    isOpen = true;
    view->UseAKey(*this);
}

void Chest::Open() {
    if (engine::Button* press = button.Get()) {
        press->onClick.Clear();
    }
    // The callback may run after the chest is gone, so it holds a Ref and checks it instead of
    // capturing this.
    const engine::Ref<Chest> self(this);
    if (chestVisual) {
        chestVisual->Open([self] {
            if (Chest* chest = self.Get()) {
                chest->OnOpened();
            }
        });
    } else {
        OnOpened();
    }
}

void Chest::StopIdle() {
    if (chestVisual) {
        chestVisual->StopLoop();
    }
}

void Chest::OnOpened() {
    if (ChestRoomView* view = chestRoomView.Get()) {
        view->OpenChest(*this);
    }
    ShowPrize();
}

void Chest::ShowPrize() {
    if (!content) {
        return;
    }
    const std::string& display = content->Amount > 1 ? chestHidderText : chestHidderBig;
    engine::GameObject* made =
        engine::Instantiate(display, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &transform());
    chestHidder = made != nullptr ? made->GetComponentInChildren<ChestHidder>(true) : nullptr;
    if (!chestHidder) {
        spdlog::warn("chest: template '{}' makes no prize display", display);
        return;
    }
    chestHidder->transform().SetLocalPosition(glm::vec3(0.0f));
    chestHidder->Show(*content);
}

} // namespace game::Palvex::Meta::RVModules::UI
