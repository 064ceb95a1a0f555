/*
 * Shows a tap overlay and passes taps to a callback. Awake registers the overlay, installs the
 * player's show and hide hooks, then hides and deactivates the object. Showing reactivates it and
 * fades it in, and the end of that fade opens tap mode, which Update checks before it reports a
 * press. Hiding closes tap mode at once but deactivates the object only after its own tween ends.
 */
#include "game/finish/TapTapViewport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/player/PlayerScript.h"

#include <string>

namespace game {

TapTapViewport* TapTapViewport::Instance() {
    if (instance_ == nullptr && engine::World::HasCurrent()) {
        instance_ = engine::World::Current().FindObjectOfType<TapTapViewport>(true);
    }
    return instance_;
}

void TapTapViewport::Awake() {
    instance_ = this;
    HookIntoPlayer();
    engine::CanvasGroup& canvasGroup = group();
    canvasGroup.alpha = 0.0f;
    canvasGroup.blocksRaycasts = false;
    canvasGroup.interactable = false;
    gameObject().SetActive(false);
}

void TapTapViewport::OnDestroy() {
    // A later overlay may own the pointer and the hooks by now; those are left alone.
    if (instance_ == this) {
        instance_ = nullptr;
        PlayerScript::endHooks.showTapTap = nullptr;
        PlayerScript::endHooks.hideTapTap = nullptr;
    }
}

void TapTapViewport::HookIntoPlayer() {
    PlayerScript::endHooks.showTapTap = [](const float fade, const std::string& text,
                                           std::function<void(std::string&)> onTap) {
        if (TapTapViewport* const viewport = Instance()) {
            // The player's callback edits a plain string while ShowTapTap hands out a label, so
            // this wrapper copies the text out, lets the callback change it and writes it back.
            viewport->ShowTapTap(fade, text, [onTap = std::move(onTap)](engine::Text& label) {
                std::string written = label.text();
                if (onTap) {
                    onTap(written);
                }
                label.SetText(std::move(written));
            });
        }
    };
    PlayerScript::endHooks.hideTapTap = [](const float fade) {
        if (TapTapViewport* const viewport = Instance()) {
            viewport->HideTapTap(fade, {});
        }
    };
}

engine::CanvasGroup& TapTapViewport::group() {
    // Takes the cached group, then one on the object, then adds a new one, so callers can use the
    // reference without a null check.
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    }
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    }
    return *m_CanvasGroup;
}

void TapTapViewport::ShowTapTap(const float fadeDuration, const std::string& text,
                                std::function<void(engine::Text&)> onTap) {
    gameObject().SetActive(true);
    OnTapAction = std::move(onTap);
    if (m_TapText != nullptr) {
        m_TapText->SetText(text);
    }
    engine::CanvasGroup& canvasGroup = group();
    // Raycasts are blocked from the start of the fade, while taps wait for its end.
    canvasGroup.blocksRaycasts = true;
    canvasGroup.interactable = true;
    engine::Tween::Fade(canvasGroup, 1.0f, fadeDuration)->OnComplete([this] { m_TapMode = true; });
}

void TapTapViewport::Update() {
    if (m_TapMode && engine::Input::GetMouseButtonDown(0)) {
        OnTap();
    }
}

void TapTapViewport::OnTap() {
    if (OnTapAction && m_TapText != nullptr) {
        OnTapAction(*m_TapText);
    }
    if (m_TextScaler != nullptr) {
        // Finishes a shake still running so that the next one starts from the settled scale;
        // otherwise quick taps would build on a half-shaken size.
        engine::Tween::Complete(*m_TextScaler);
        engine::Tween::ShakeScale(*m_TextScaler, SHAKE_SECONDS, 1.0f, 10, 90.0f, true);
    }
}

void TapTapViewport::HideTapTap(const float fadeDuration, std::function<void()> callback) {
    engine::CanvasGroup& canvasGroup = group();
    canvasGroup.blocksRaycasts = false;
    m_TapMode = false;
    canvasGroup.interactable = false;
    // The overlay stays fully shown so the caller's last text remains readable.
    engine::Tween::Fade(canvasGroup, 1.0f, fadeDuration)
        ->OnComplete([this, callback = std::move(callback)] {
            if (m_TextScaler != nullptr) {
                engine::Tween::Complete(*m_TextScaler);
            }
            if (callback) {
                callback();
            }
            // Comes last, so the callback still runs with the overlay active.
            gameObject().SetActive(false);
        });
}

} // namespace game
