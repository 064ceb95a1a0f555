#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class LoadingController;

// The loading scene's screen: its bar follows the controller's loading progress.
class LoadingScreenView : public engine::Component {
public:
    engine::Ref<engine::Image> _loadingBar;
    engine::Ref<LoadingController> _controller;

    void UpdateTimer(float progress);

    void Update() override;
};

} // namespace game
