/*
 * Sets up the menu overlay for the kind of level being loaded and drives it with routines. Start
 * takes one of two paths: in gang mode it hides the offer and runs StartGangModeRun, otherwise it
 * shows the offer or polls until a video is ready. Independently of that, a bonus or boss level
 * gets its announcement. RunStarted is the shared signal that ends the waiting in these routines.
 * A watched video leads back to Start by way of a flag on GeneralScript and a reload.
 */
#include "game/economy/GeneralUIScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/core/GeneralScript.h"
#include "game/core/MF.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/sdk/Kelvari.h"

#include <glm/glm.hpp>

namespace game {
namespace {

#ifdef NDEBUG
constexpr bool DEVELOPMENT_BUILD = false;
#else
constexpr bool DEVELOPMENT_BUILD = true;
#endif

bool RunStarted() {
    return GamePhase::InGame() || GamePhase::Complete() || GamePhase::Fail();
}

void EaseY(engine::RectTransform& panel, const float goal) {
    glm::vec2 position = panel.anchoredPosition();
    // Moves a fixed share of the remaining distance, scaled by GCM::sfm. With sfm at 1, a panel
    // going from 0 to -545 reaches -81.75 after one call and about -151.24 after two, slowing as
    // it nears the goal.
    position.y = glm::mix(position.y, goal, GeneralUIScript::ANNOUNCE_EASE * GCM::sfm);
    panel.SetAnchoredPosition(position);
}

} // namespace

void GeneralUIScript::Awake() {
    Instance = this;
}

void GeneralUIScript::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GeneralUIScript::SetGangButtonShown(const bool shown) {
    if (gangModeButton != nullptr) {
        gangModeButton->gameObject().SetActive(shown);
    }
}

void GeneralUIScript::Start() {
    const ABTestRemoteConfig& flags = RemoteConfigsLoader::ABTestRemoteConfig;
    if (levelDiffDebug != nullptr) {
        levelDiffDebug->SetActive(flags.AdaptiveDifficulty && DEVELOPMENT_BUILD);
    }
    const GCM* const gcm = GCM::Instance;
    if (gcm != nullptr && gcm->gangMode) {
        SetGangButtonShown(false);
        StartRoutine(StartGangModeRun());
    } else {
        // Level 0 gets no offer, even when the flag is on.
        const bool offered = flags.StartRV && GCM::cl() > 0;
        SetGangButtonShown(offered && Kelvari::IsRewardedVideoAvailable());
        if (offered && !Kelvari::IsRewardedVideoAvailable()) {
            StartRoutine(ShowGangButtonWhenVideoReady());
        }
    }
    // Index into announcements, with -1 for none; bonus wins when both modes are set.
    const int announced = gcm == nullptr ? -1 : gcm->bonusMode ? 0 : gcm->bossMode ? 1 : -1;
    if (announced >= 0 && announcements[announced] != nullptr) {
        StartRoutine(Announce(*announcements[announced]));
    }
}

engine::Routine GeneralUIScript::StartGangModeRun() {
    if (pointer != nullptr && inGameCanvas != nullptr) {
        pointer->SetParent(inGameCanvas, false);
    }
    co_await engine::NextFrame();
    if (CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->HideMenu();
    }
    // Waits for both the Playing flag and a started phase, and passes each press on to StartGame
    // until then.
    while (!GCM::Playing || !RunStarted()) {
        if (engine::Input::GetMouseButtonDown(0) && CanvasScript::Instance != nullptr) {
            CanvasScript::Instance->StartGame();
        }
        co_await engine::NextFrame();
    }
    if (pointer != nullptr) {
        pointer->gameObject().SetActive(false);
    }
}

engine::Routine GeneralUIScript::ShowGangButtonWhenVideoReady() {
    // Gives up once the run has started, since the offer belongs to the menu.
    while (!RunStarted()) {
        if (Kelvari::IsRewardedVideoAvailable()) {
            if (gangModeButton != nullptr) {
                glm::vec2 position = gangModeButton->anchoredPosition();
                position.x = GANG_BUTTON_X;
                gangModeButton->SetAnchoredPosition(position);
            }
            SetGangButtonShown(true);
            co_return;
        }
        co_await engine::WaitForSeconds(POLL_SECONDS);
    }
}

engine::Routine GeneralUIScript::Announce(engine::Text& text) {
    engine::Transform* const parent = text.transform().parent();
    engine::RectTransform* const panel =
        parent != nullptr ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (panel == nullptr) {
        co_return;
    }
    panel->gameObject().SetActive(true);
    // Read before the first easing step, which already moves the panel away from the place it must
    // return to.
    const float restY = panel->anchoredPosition().y;
    float angle = 0.0f;
    float afterStart = 0.0f;
    // Time counts only after the run starts, so the panel stays up for as long as the menu does
    // and then ANNOUNCE_HOLD seconds more.
    while (afterStart < ANNOUNCE_HOLD) {
        if (RunStarted()) {
            afterStart += engine::Time::deltaTime();
        }
        EaseY(*panel, ANNOUNCE_Y);
        // The text pulses between 0.97 and 1.03 of its normal size.
        text.transform().SetLocalScale(glm::vec3(1.0f + 0.03f * MF::Sin(angle)));
        angle += 10.0f;
        co_await engine::NextFrame();
    }
    // The way back ends by time, not by arrival, because easing by a share of the distance only
    // approaches restY.
    for (float elapsed = 0.0f; elapsed < ANNOUNCE_RETURN; elapsed += engine::Time::deltaTime()) {
        EaseY(*panel, restY);
        co_await engine::NextFrame();
    }
}

void GeneralUIScript::RequestGangMode() {
    if (!Kelvari::IsRewardedVideoAvailable()) {
        return;
    }
    Kelvari::ShowRewardedVideo(
        [](const bool watched) {
            if (!watched) {
                return;
            }
            // The flag must be set before Reload so that it is in place when the level loads
            // again.
            if (GeneralScript::Instance != nullptr) {
                GeneralScript::Instance->loadGangMode = true;
            }
            if (CanvasScript::Instance != nullptr) {
                CanvasScript::Instance->Reload();
            }
        },
        PLACEMENT);
}

} // namespace game
