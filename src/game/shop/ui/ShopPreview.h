#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Bounds.h"
#include "game/shop/Item.h"
#include "game/shop/ui/ShopSubscriptions.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Transform;
} // namespace engine

namespace game::Palvex::Shop::UI {

// The item in use, as a turning 3D model seen by the preview camera, or as its icon.
class ShopPreview : public engine::Component {
public:
    engine::Ref<engine::Transform> parent3DInstance;
    engine::Ref<engine::Image> preview2D;
    engine::Ref<engine::RawImage> preview3D;
    float fadingDuration = 0.35f;
    engine::Ref<engine::GameObject> previewInstance;
    float popStartScale = 0.0f;
    float popEndScale = 1.0f;
    // Seconds of the pop; the first model pops in this long.
    float popTimer = 0.2f;
    ItemPointer item;

    // The box around a model: its first renderer's, grown by every renderer below it.
    static engine::Bounds ModelBounds(engine::GameObject& model);

    void Awake() override;
    void Update() override;
    void Show(const ItemPointer& shown);
    void Hide();

private:
    void OnSelected(const ItemPointer& selected);
    void ShowModel(const std::string& model);

    float popElapsed_ = 0.0f;
    float popSeconds_ = 0.0f;
    bool popping_ = false;
    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
