#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Text;
class Transform;
} // namespace engine

namespace game {

// The full-screen tap overlay: shows a text, hands every tap to a callback (which may rewrite
// the text) and shakes the text. Taps count only once the overlay has faded fully in.
class TapTapViewport : public engine::Component {
public:
    static constexpr float SHAKE_SECONDS = 0.5f;

    // The scene's overlay, found on first use.
    static TapTapViewport* Instance();

    engine::CanvasGroup* m_CanvasGroup = nullptr;
    bool m_TapMode = false;
    std::function<void(engine::Text&)> OnTapAction;
    engine::Text* m_TapText = nullptr;
    engine::Transform* m_TextScaler = nullptr;

    void ShowTapTap(float fadeDuration, const std::string& text,
                    std::function<void(engine::Text&)> onTap);
    void HideTapTap(float fadeDuration, std::function<void()> callback);
    void OnTap();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HookIntoPlayer();
    engine::CanvasGroup& group();

    inline static TapTapViewport* instance_ = nullptr;
};

} // namespace game
