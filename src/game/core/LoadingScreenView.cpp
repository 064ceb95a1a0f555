/*
 * Copies the controller's progress into the bar's fill on every update, and skips the frame's work
 * if either reference is empty.
 */
#include "game/core/LoadingScreenView.h"

#include "engine/ui/Image.h"
#include "game/core/LoadingController.h"

namespace game {

void LoadingScreenView::UpdateTimer(const float progress) {
    if (engine::Image* bar = _loadingBar.Get()) {
        bar->SetFillAmount(progress);
    }
}

void LoadingScreenView::Update() {
    if (const LoadingController* controller = _controller.Get()) {
        UpdateTimer(controller->LoadingProgress());
    }
}

} // namespace game
