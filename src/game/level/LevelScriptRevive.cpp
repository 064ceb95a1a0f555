/*
 * Each offer is a request followed by a result: the request marks the click on ReviveScript and
 * shows a rewarded video, whose callback reports whether it was watched. A watched revive swaps
 * the dead player for a new one in the running level, at the same spot and with the same
 * pedestrian list; a refused one reloads the main scene. Skipping a level ends in a reload, with
 * the level number raised beforehand if the skip was granted.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/economy/ReviveScript.h"
#include "game/feedback/FX.h"
#include "game/level/LevelPlayer.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <spdlog/spdlog.h>

// The revive and skip-level offers after a death, and clearing fallen bodies.
namespace game {
namespace {

void ReloadMainScene() {
    if (CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->Reload();
    } else {
        engine::SceneManager::LoadScene(CanvasScript::MAIN_SCENE);
    }
}

void ReloadMainSceneWithAds() {
    if (CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->ReloadWithAds();
    } else {
        engine::SceneManager::LoadScene(CanvasScript::MAIN_SCENE);
    }
}

} // namespace

void LevelScript::ReviveRequest() {
    if (ReviveScript::Instance != nullptr) {
        ReviveScript::Instance->clickedRevive = true;
    }
    if (!Kelvari::IsRewardedVideoAvailable()) {
        // The video went between the offer and the press: the countdown has stopped, so end as
        // after a refused video rather than leave the dead player waiting on the street.
        ReviveResult(false);
        return;
    }
    // The callback comes later, when this component may be gone, so it holds a Ref and tests it
    // instead of capturing the bare pointer.
    const engine::Ref<LevelScript> self(this);
    Kelvari::ShowRewardedVideo(
        [self](const bool watched) {
            if (self) {
                self->ReviveResult(watched);
            }
        },
        "Revive");
}

void LevelScript::ReviveResult(const bool watched) {
    // Just the first result counts, watched or not, so a repeated one can neither reload again nor
    // spawn a second player.
    if (reviveOnce) {
        return;
    }
    reviveOnce = true;
    if (!watched) {
        ReloadMainScene();
        return;
    }
    if (ReviveScript::Instance != nullptr) {
        ReviveScript::Instance->revived = true;
    }

    // Position and list are copied out before the old player is destroyed, because the cleanup,
    // the saws and the new player below need them. Without a current player the revive goes on
    // from the origin with an empty list.
    glm::vec3 position{0.0f};
    LevelPlayer::PedList oldPeds;
    if (PlayerScript* old = LevelPlayer::Current()) {
        position = old->transform().position();
        oldPeds = old->peds;
        world().Destroy(&old->gameObject());
    } else {
        spdlog::error("Player instance is null!");
    }
    DestroyFallenPedestrians(oldPeds);

    for (engine::GameObject* cutter : world().FindGameObjectsWithTag("cutter")) {
        engine::Transform* parent = cutter->transform().parent();
        // Covers the saws behind the player as well as those just ahead: after a death at z 50,
        // one at 59 is disabled and one at 60 stays. The function is empty until a saw has set it,
        // and calling an empty std::function throws.
        if (cutter->transform().position().z < position.z + SAW_DISABLE_AHEAD && parent &&
            disableSaw) {
            disableSaw(parent->gameObject());
        }
    }

    GamePhase::ChangePhase(GameAction::InGame);
    GCM::Playing = false;

    if (PlayerScript* revived = LevelPlayer::Spawn(playerPrefab, position)) {
        revived->revivedPlayer = true;
        revived->peds = oldPeds;
        revived->Handler().SetEnabled(true);
    }
    if (FX::Instance != nullptr && !FX::Instance->poofPrefab.empty()) {
        engine::Instantiate(FX::Instance->poofPrefab, position + glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

void LevelScript::SkipLevelRequest() {
    if (ReviveScript::Instance != nullptr) {
        ReviveScript::Instance->clickedSkipLevel = true;
    }
    // With this setting on, the skip needs no rewarded video: the level number rises at once and
    // the reload goes through ReloadWithAds.
    if (RemoteConfigsLoader::ABTestRemoteConfig.BossLevelSkipFS) {
        GCM::SetCl(GCM::cl() + 1);
        ReloadMainSceneWithAds();
        return;
    }
    if (!Kelvari::IsRewardedVideoAvailable()) {
        SkipLevelResult(false);
        return;
    }
    const engine::Ref<LevelScript> self(this);
    Kelvari::ShowRewardedVideo(
        [self](const bool watched) {
            if (self) {
                self->SkipLevelResult(watched);
            }
        },
        "SkipLevel");
}

void LevelScript::SkipLevelResult(const bool watched) {
    // Raised before the reload, so that the scene comes up with the new number. A refused or
    // unavailable video reloads the same level.
    if (watched) {
        GCM::SetCl(GCM::cl() + 1);
    }
    ReloadMainScene();
}

void LevelScript::DestroyFallenPedestrians() {
    DestroyFallenPedestrians(LevelPlayer::Peds());
}

// A fall outweighs everything: a fallen pedestrian goes even if it is in the list or a bonus one.
// A standing one goes only if it is neither.
void LevelScript::DestroyFallenPedestrians(const std::vector<engine::Ref<PedestrianScript>>& keep) {
    for (engine::GameObject* tagged : world().FindGameObjectsWithTag("pedestrian")) {
        // The tag may sit on a child object, and several tagged objects may lead to the same
        // pedestrian, hence the check for a destruction already requested.
        PedestrianScript* ped = tagged->GetComponentInParent<PedestrianScript>();
        if (ped == nullptr || ped->gameObject().destroyRequested()) {
            continue;
        }
        const bool kept =
            std::find(keep.begin(), keep.end(), engine::Ref<PedestrianScript>(ped)) != keep.end();
        if (ped->fell || (!ped->bonusPed && !kept)) {
            world().Destroy(&ped->gameObject());
        }
    }
}

} // namespace game
