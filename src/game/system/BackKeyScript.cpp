/*
 * Forwards an Escape press to BackHandler; a press made while the SDK holds the key is dropped,
 * not kept for later.
 */
#include "game/system/BackKeyScript.h"

#include "engine/input/Input.h"
#include "game/sdk/Kelvari.h"
#include "game/system/BackHandler.h"

namespace game {

bool BackKeyScript::KeyHeldBySdk() {
    return Kelvari::IsAdvertShowing() || Kelvari::IsConsentShowing();
}

void BackKeyScript::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !KeyHeldBySdk()) {
        BackHandler::HandleBack();
    }
}

} // namespace game
