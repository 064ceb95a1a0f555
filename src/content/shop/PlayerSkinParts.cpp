/*
 * Gives the player a skin updater wired to its body, its gloves and new holder objects under the
 * head and hand bones.
 */
#include "content/shop/PlayerSkinParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBody.h"
#include "game/player/PlayerScript.h"
#include "game/player/SkinUpdater.h"

namespace content::shop {

namespace {

// A missing bone gives a null holder, and no object is made.
engine::Transform* Holder(engine::Transform* const bone, const char* name) {
    if (bone == nullptr) {
        return nullptr;
    }
    return &bone->gameObject().world().CreateGameObject(name, bone)->transform();
}

// Null when the glove is unset or has no mesh renderer.
engine::MeshRenderer* GloveRenderer(const engine::Ref<engine::Transform>& glove) {
    return glove ? glove->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
}

} // namespace

// The player's headEnd, hands and gloves must be set before this call, which reads them just once.
void AddSkinUpdater(game::PlayerScript& player, game::CharacterBody& body) {
    auto& updater = *player.gameObject().AddComponent<game::SkinUpdater>();
    updater.m_HatParent = Holder(player.headEnd.Get(), "Hat Parent");
    updater.m_HandParentLeft = Holder(player.hands[0].Get(), "Held Left");
    updater.m_HandParentRight = Holder(player.hands[1].Get(), "Held Right");
    updater.m_HandRendererLeft = GloveRenderer(player.gloves[0]);
    updater.m_HandRendererRight = GloveRenderer(player.gloves[1]);
    updater.m_SkinnedMeshRendererPlayer = &body;
    player.m_SkinUpdater = &updater;
}

} // namespace content::shop
