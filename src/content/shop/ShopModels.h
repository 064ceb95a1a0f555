#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content::shop {

// A worn object as a template: built from primitives, its base at the holder's origin.
struct WornModel {
    std::string name;
    void (*build)(engine::GameObject& root);
};

// Hats, sitting on the head's top.
const std::vector<WornModel>& Hats();
// Things held in a hand, pointing forward from the fist.
const std::vector<WornModel>& HeldObjects();
// Registers every worn object and, for each skin colour, a painted runner for the preview.
void RegisterShopModels();
// The template of the preview runner in the skin `skinName`.
std::string SkinPreviewTemplate(const std::string& skinName);

} // namespace content::shop
