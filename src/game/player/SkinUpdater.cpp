/*
 * Dresses the player from the shop's selected items, at Start and whenever UpdateSkin is called.
 * Each selection goes through SetItemComposition, which tells a full skin from a body paint by its
 * type. A skin updates both hands, the hat and the slap sound, while a paint only changes the body
 * material. Hats and weapons hang under a parent transform, where RemoveFirstChild clears the last
 * one before Wear adds the next.
 */
#include "game/player/SkinUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBody.h"
#include "game/economy/SkinComposition.h"
#include "game/player/PlayerScript.h"
#include "game/shop/Shop.h"

namespace game {

namespace {

// Takes the previous worn object off at once: the destroy itself waits for the frame's end,
// and a second dressing in the same frame must not find it still there.
void RemoveFirstChild(engine::Transform& parent) {
    if (parent.childCount() == 0) {
        return;
    }
    // Child 0 is taken to be the worn object, so a hat or hand parent must not hold another child
    // ahead of it.
    engine::GameObject& previous = parent.GetChild(0)->gameObject();
    previous.transform().SetParent(nullptr, false);
    previous.SetActive(false);
    previous.world().Destroy(&previous);
}

engine::GameObject* Wear(const std::string& templateName, engine::Transform& parent,
                         const glm::vec3 offsetPosition, const glm::vec3 offsetRotation) {
    engine::GameObject* const worn =
        engine::Instantiate(templateName, parent.position(), parent.rotation(), &parent);
    if (worn == nullptr) {
        return nullptr;
    }
    engine::Transform& placed = worn->transform();
    // The offsets add to the pose the object has under its parent instead of replacing it: a local
    // y angle of 10 with an offset of 80 gives 90.
    placed.SetLocalEulerAngles(placed.localEulerAngles() + offsetRotation);
    placed.SetLocalPosition(placed.localPosition() + offsetPosition);
    return worn;
}

} // namespace

void SkinUpdater::Start() {
    UpdateSkin();
}

void SkinUpdater::UpdateSkin() {
    using Palvex::Shop::Shop;
    // Before the shop is ready nothing changes, and nothing here tries again, so UpdateSkin has to
    // be called once it is.
    if (!Shop::m_IsInit()) {
        return;
    }
    const int count = static_cast<int>(Shop::GetCategories().size());
    for (int index = 0; index < count; ++index) {
        const Palvex::Shop::ItemPointer selected = Shop::GetSelectedItem(index);
        if (selected != nullptr) {
            SetItemComposition(selected->Composition().get());
        }
    }
}

void SkinUpdater::SetItemComposition(const Palvex::Shop::ItemsComposition* const compo) {
    // A null pointer or another kind of composition fails both casts and changes nothing.
    if (const auto* const skin = dynamic_cast<const SkinCompoScriptable*>(compo)) {
        SetSkin(*skin);
    } else if (const auto* const paint = dynamic_cast<const SkinMatCompositionScriptable*>(compo)) {
        SetMaterial(*paint);
    }
}

void SkinUpdater::SetMaterial(const SkinMatCompositionScriptable& composition) {
    if (m_SkinnedMeshRendererPlayer) {
        m_SkinnedMeshRendererPlayer->SetMaterial(composition.m_SkinMaterial);
    }
}

void SkinUpdater::SetSkin(const SkinCompoScriptable& composition) {
    UpdateWeapon(true, composition.m_Composition);
    UpdateWeapon(false, composition.m_Composition);
    UpdateHat(composition.m_Composition);
    UpdateAudio(composition.m_Composition);
}

void SkinUpdater::UpdateWeapon(const bool isRight, const SkinComposition& composition) {
    engine::MeshRenderer* const glove = (isRight ? m_HandRendererRight : m_HandRendererLeft).Get();
    if (glove != nullptr) {
        // Set both ways, so an item that keeps the glove brings it back after one that hid it.
        glove->SetEnabled(!composition._HideOriginalRenderer);
    }
    engine::Transform* const hand = (isRight ? m_HandParentRight : m_HandParentLeft).Get();
    if (hand == nullptr) {
        return;
    }
    RemoveFirstChild(*hand);
    const std::string& weapon = isRight ? composition._WeaponRight : composition._WeaponLeft;
    // The hand is already cleared here, so an item without a weapon leaves it empty, even if an
    // earlier category had filled it.
    if (weapon.empty()) {
        return;
    }
    engine::GameObject* const held = Wear(
        weapon, *hand,
        isRight ? composition._WeaponOffsetPositionRight : composition._WeaponOffsetPositionLeft,
        isRight ? composition._WeaponOffsetRotationRight : composition._WeaponOffsetRotationLeft);
    const bool mirror = isRight ? composition._MirrorRight : composition._MirrorLeft;
    if (held != nullptr && mirror) {
        // Negating all three axes reflects the object through its origin: a scale of (1, 1, 1)
        // becomes (-1, -1, -1).
        held->transform().SetLocalScale(held->transform().localScale() * -1.0f);
    }
}

void SkinUpdater::UpdateHat(const SkinComposition& composition) {
    if (!m_HatParent) {
        return;
    }
    RemoveFirstChild(*m_HatParent);
    if (!composition._Hat.empty()) {
        Wear(composition._Hat, *m_HatParent, composition._HatOffsetPosition,
             composition._HatOffsetRotation);
    }
}

void SkinUpdater::UpdateAudio(const SkinComposition& composition) {
    // Unlike a weapon or hat, an empty audio name keeps the sound already set.
    if (!composition._Audio.empty() && PlayerScript::Instance != nullptr) {
        PlayerScript::Instance->SetSlapAudio(composition._Audio, false);
    }
}

} // namespace game
