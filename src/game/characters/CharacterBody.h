#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/BodyStyle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Rig;
} // namespace engine

namespace game {

// Draws a character: the parts of its body style ride on the bones of the Rig on this object.
// Swapping the style is swapping "the mesh"; the material is the character's own clothes.
class CharacterBody : public engine::Component {
public:
    // Replaces every part with the new style's.
    void SetStyle(BodyStylePointer style);
    const BodyStylePointer& style() const { return style_; }

    // Paints the shirt with `material`; an empty one gives the style's shirt back.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // The shirt as painted now.
    const std::shared_ptr<engine::Material>& material() const;

    // Blend shape 0 is muscle: 0 to 100 widens the limbs and chest.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // A part by its name ("Glove L", "Head"), or null.
    engine::GameObject* FindPart(std::string_view name) const;

private:
    struct BuiltPart {
        engine::Ref<engine::GameObject> object;
        const BodyPart* part;
    };

    void Rebuild();
    void ApplySizes();
    void ApplyMaterials();

    BodyStylePointer style_;
    std::shared_ptr<engine::Material> material_;
    std::vector<BuiltPart> parts_;
    float muscle_ = 0.0f;
};

} // namespace game
