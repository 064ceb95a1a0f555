/*
 * Makes the shared proportions and the skeleton built from them on first call, then hands the same
 * ones to later callers.
 */
#include "content/characters/CharacterSkeleton.h"

#include "engine/anim/HumanoidSkeleton.h"

namespace content::characters {

const engine::HumanoidProportions& CharacterProportions() {
    static const engine::HumanoidProportions proportions{};
    return proportions;
}

std::shared_ptr<const engine::Skeleton> CharacterSkeleton() {
    static const auto skeleton = engine::MakeHumanoidSkeleton(CharacterProportions());
    return skeleton;
}

// What is left of the hip height below the thigh and shin.
float AnkleRestHeight() {
    const engine::HumanoidProportions& size = CharacterProportions();
    return size.hipHeight - size.thighLength - size.shinLength;
}

} // namespace content::characters
