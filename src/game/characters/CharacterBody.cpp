/*
 * Builds a character's visible body from primitive objects parented to the rig's bones. A style
 * change tears the old parts down, builds new ones, then sizes and paints them; a muscle or
 * material change only rescales or repaints the parts already there. Weight and material are kept
 * in the component, so both carry over to the next style. The rig must be on the object before a
 * style is set, because building happens at once.
 */
#include "game/characters/CharacterBody.h"

#include "engine/anim/Rig.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

void CharacterBody::SetStyle(BodyStylePointer style) {
    style_ = std::move(style);
    Rebuild();
}

void CharacterBody::SetMaterial(std::shared_ptr<engine::Material> material) {
    material_ = std::move(material);
    ApplyMaterials();
}

const std::shared_ptr<engine::Material>& CharacterBody::material() const {
    // Returned by reference, so the empty result must outlive the call.
    static const std::shared_ptr<engine::Material> none;
    if (material_) {
        return material_;
    }
    return style_ ? style_->MaterialFor(BodyColor::Shirt) : none;
}

void CharacterBody::SetBlendShapeWeight(int index, float weight) {
    // NaN is refused here because clamp would let it through into the part scales.
    if (index != 0 || !std::isfinite(weight)) {
        spdlog::warn("body '{}' has no blend shape {} to set to {}", gameObject().name, index,
                     weight);
        return;
    }
    muscle_ = std::clamp(weight, 0.0f, 100.0f);
    ApplySizes();
}

float CharacterBody::GetBlendShapeWeight(int index) const {
    return index == 0 ? muscle_ : 0.0f;
}

engine::GameObject* CharacterBody::FindPart(std::string_view name) const {
    for (const BuiltPart& built : parts_) {
        if (built.part->name == name) {
            return built.object.Get();
        }
    }
    return nullptr;
}

void CharacterBody::Rebuild() {
    // Old parts go before any check can fail, so a bad style leaves no body. Only their object is
    // touched: SetStyle has already let go of the old style, so their `part` pointers may dangle.
    for (BuiltPart& built : parts_) {
        if (engine::GameObject* object = built.object.Get()) {
            object->SetActive(false);
            world().Destroy(object);
        }
    }
    parts_.clear();
    engine::Rig* rig = GetComponent<engine::Rig>();
    if (!style_ || rig == nullptr) {
        spdlog::error("body '{}' needs a style and a rig on its object to show anything",
                      gameObject().name);
        return;
    }
    // Only bone counts are compared; style and rig must also agree on bone order, since parts name
    // bones by index.
    if (rig->skeleton() == nullptr || style_->skeleton == nullptr ||
        rig->skeleton()->boneCount() != style_->skeleton->boneCount()) {
        spdlog::error("body style '{}' is made for another skeleton than the rig of '{}'",
                      style_->name, gameObject().name);
        return;
    }
    transform().SetLocalScale(glm::vec3(style_->scale));
    for (const BodyPart& part : style_->parts) {
        engine::Transform* bone = rig->bone(part.bone);
        if (bone == nullptr) {
            continue;
        }
        engine::GameObject* object = world().CreateGameObject(part.name, bone);
        object->layer = gameObject().layer;
        object->transform().SetLocalPosition(part.center);
        object->transform().SetLocalEulerAngles(part.rotation);
        object->AddComponent<engine::MeshFilter>(engine::Primitives::Get(part.shape));
        object->AddComponent<engine::MeshRenderer>();
        parts_.push_back({object, &part});
    }
    ApplySizes();
    ApplyMaterials();
}

void CharacterBody::ApplySizes() {
    for (const BuiltPart& built : parts_) {
        if (engine::GameObject* object = built.object.Get()) {
            // At weight 50 a part with muscle 0.5 gets 1 + 0.5 * 50 / 100 = 1.25 times its width.
            // Starting from the style's size keeps repeated calls from adding up.
            const float widen = 1.0f + built.part->muscle * muscle_ / 100.0f;
            const glm::vec3 size = built.part->size;
            object->transform().SetLocalScale({size.x * widen, size.y, size.z * widen});
        }
    }
}

void CharacterBody::ApplyMaterials() {
    for (const BuiltPart& built : parts_) {
        engine::GameObject* object = built.object.Get();
        auto* renderer = object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer == nullptr) {
            continue;
        }
        const bool shirt = built.part->color == BodyColor::Shirt;
        renderer->SetSharedMaterial(shirt && material_ ? material_
                                                       : style_->MaterialFor(built.part->color));
    }
}

} // namespace game
