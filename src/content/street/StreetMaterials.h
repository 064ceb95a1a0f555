#pragma once

#include <memory>

namespace engine {
class Material;
}

namespace content::street {

// Shirts for the registry's athletic and key-carrier materials when the registry has none.
const std::shared_ptr<engine::Material>& AthleticShirt();
const std::shared_ptr<engine::Material>& KeyCarrierShirt();
// The bicycle's frame and tyres, the sprint dust.
const std::shared_ptr<engine::Material>& BicycleFrame();
const std::shared_ptr<engine::Material>& BicycleTyre();
const std::shared_ptr<engine::Material>& SprintDust();

} // namespace content::street
