/*
 * Shows the selected item as a 3D model or, lacking one, as its icon. A selection event or Show
 * leads to the same path: the old model is removed, the pop's start and length are chosen, and the
 * new model is measured and framed at full size before it shrinks to its starting scale. Update
 * then grows it to its end scale. That order matters, because framing depends on the model's size.
 */
#include "game/shop/ui/ShopPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/shop/ItemsComposition.h"
#include "game/shop/Shop.h"
#include "game/shop/ui/FillScreen.h"

#include <algorithm>
#include <functional>

namespace game::Palvex::Shop::UI {

namespace {

constexpr float REPLACED_START_SCALE = 0.8f;
constexpr float REPLACED_POP_SHARE = 0.6f;

engine::Renderer* FirstRenderer(engine::GameObject& model) {
    if (auto* const own = model.GetComponent<engine::Renderer>()) {
        return own;
    }
    return model.GetComponentInChildren<engine::Renderer>(true);
}

// Goes through the whole subtree, adding both corners of each renderer's box.
void GrowBy(engine::Transform& node, engine::Bounds& bounds) {
    if (auto* const renderer = node.gameObject().GetComponent<engine::Renderer>()) {
        const engine::Bounds part = renderer->bounds();
        bounds.Encapsulate(part.min());
        bounds.Encapsulate(part.max());
    }
    for (int index = 0; index < node.childCount(); ++index) {
        GrowBy(*node.GetChild(index), bounds);
    }
}

} // namespace

engine::Bounds ShopPreview::ModelBounds(engine::GameObject& model) {
    engine::Renderer* const first = FirstRenderer(model);
    // Without a renderer the box stays a point at the model's position. Otherwise it is replaced,
    // so that an origin lying outside the mesh doesn't stretch it.
    engine::Bounds bounds{model.transform().position(), glm::vec3(0.0f)};
    if (first != nullptr) {
        bounds = first->bounds();
    }
    GrowBy(model.transform(), bounds);
    return bounds;
}

void ShopPreview::Awake() {
    // A change of selection sends an off event too; only the item switched on matters here.
    subscriptions_.Add(Shop::selectionChanged, [this](const ItemPointer& selected, const bool on) {
        if (on) {
            OnSelected(selected);
        }
    });
    Hide();
}

void ShopPreview::Show(const ItemPointer& shown) {
    gameObject().SetActive(true);
    if (shown != nullptr) {
        OnSelected(shown);
    }
}

void ShopPreview::Hide() {
    gameObject().SetActive(false);
}

void ShopPreview::OnSelected(const ItemPointer& selected) {
    // An item not fully unlocked leaves the current preview as it is.
    if (selected == nullptr || !selected->IsMaxedOut()) {
        return;
    }
    item = selected;
    if (previewInstance) {
        // Detached and hidden first, so the old model can't appear beside the new one, whenever
        // Destroy takes effect.
        previewInstance->transform().SetParent(nullptr, false);
        previewInstance->SetActive(false);
        previewInstance->world().Destroy(previewInstance.Get());
        previewInstance = nullptr;
        // A replacement grows from 0.8 over 0.35 * 0.6 = 0.21 seconds; with no model before it,
        // the new one grows from 0 over popTimer.
        popStartScale = REPLACED_START_SCALE;
        popSeconds_ = fadingDuration * REPLACED_POP_SHARE;
    } else {
        popStartScale = 0.0f;
        popSeconds_ = popTimer;
    }
    const ItemsComposition* const composition = item->Composition().get();
    // A model needs a name, a 3D view and a parent to hang from; lacking any of these, the icon is
    // used.
    if (composition != nullptr && !composition->m_ShopPreview._3dPreview.empty() && preview3D &&
        parent3DInstance) {
        ShowModel(composition->m_ShopPreview._3dPreview);
        return;
    }
    if (preview3D) {
        preview3D->gameObject().SetActive(false);
    }
    if (preview2D) {
        preview2D->gameObject().SetActive(true);
        preview2D->sprite = item->Icon();
    }
}

void ShopPreview::ShowModel(const std::string& model) {
    preview3D->gameObject().SetActive(true);
    if (preview2D) {
        preview2D->gameObject().SetActive(false);
    }
    engine::GameObject* const made = engine::Instantiate(
        model, parent3DInstance->position(), parent3DInstance->rotation(), parent3DInstance.Get());
    if (made == nullptr) {
        return;
    }
    previewInstance = made;
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    // Full size for measuring: at a starting scale of 0 the box would have no extent.
    made->transform().SetLocalScale(glm::vec3(1.0f));
    const ItemShopPreview& settings = item->Composition()->m_ShopPreview;
    if (settings._AutoPoSc) {
        FillScreen::RecalculateSize(ModelBounds(*made));
    } else {
        FillScreen::Reposition(settings._CameraScale, settings._CameraPosition);
    }
    made->transform().SetLocalScale(glm::vec3(popStartScale));
    popElapsed_ = 0.0f;
    popping_ = true;
}

void ShopPreview::Update() {
    // Switching to an icon in mid-pop leaves popping_ set, so the instance is checked as well.
    if (!popping_ || !previewInstance) {
        return;
    }
    // Unscaled time keeps the pop running when game time is slowed or stopped.
    popElapsed_ += engine::Time::unscaledDeltaTime();
    const float t = std::clamp(popElapsed_ / std::max(popSeconds_, 0.001f), 0.0f, 1.0f);
    // Squaring t starts the growth slowly: halfway from 0.8 to 1 the scale is 0.8 + 0.2 * 0.25 =
    // 0.85.
    const float scale = popStartScale + (popEndScale - popStartScale) * t * t;
    engine::Transform& model = previewInstance->transform();
    model.SetLocalScale(glm::vec3(scale));
    if (t >= 1.0f) {
        glm::vec3 position = model.localPosition();
        position.y = 0.0f;
        model.SetLocalPosition(position);
        model.SetLocalScale(glm::vec3(popEndScale));
        popping_ = false;
    }
}

} // namespace game::Palvex::Shop::UI
