#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace game {

class CharacterBody;
class SkinCompoScriptable;
class SkinMatCompositionScriptable;
struct SkinComposition;

namespace Palvex::Shop {
class ItemsComposition;
}

// Dresses the player in the item in use of every shop category, in category order, so a later
// category's hat, held objects or paint replace an earlier one's.
class SkinUpdater : public engine::Component {
public:
    engine::Ref<engine::Transform> m_HatParent;
    // The gloves, shown unless an item hides them.
    engine::Ref<engine::MeshRenderer> m_HandRendererLeft;
    engine::Ref<engine::MeshRenderer> m_HandRendererRight;
    // Where held objects go: on the hand bones, beside the gloves, so the gloves' own scale
    // does not stretch them.
    engine::Ref<engine::Transform> m_HandParentLeft;
    engine::Ref<engine::Transform> m_HandParentRight;
    engine::Ref<CharacterBody> m_SkinnedMeshRendererPlayer;

    void Start() override;

    void UpdateSkin();
    void SetItemComposition(const Palvex::Shop::ItemsComposition* compo);
    void SetSkin(const SkinCompoScriptable& composition);
    void SetMaterial(const SkinMatCompositionScriptable& composition);
    void UpdateWeapon(bool isRight, const SkinComposition& composition);
    void UpdateHat(const SkinComposition& composition);
    void UpdateAudio(const SkinComposition& composition);
};

} // namespace game
