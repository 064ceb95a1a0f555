/*
 * Gives builders access to the shared street materials without exposing how they are made. Each
 * function returns a reference to a long-lived shared pointer, so a caller that stores the pointer
 * adds an owner and does not get a copy of the material.
 */
#pragma once

#include <memory>

namespace engine {
// A forward declaration is enough here, since a shared_ptr can be passed around while its type is
// incomplete. Code that reads or sets material fields has to include Material.h itself.
class Material;
}

namespace content::street {

// Hazards shout: bright steel on red, red gloves on yellow plates, orange ramps, cyan pads.
const std::shared_ptr<engine::Material>& SawSteel();
const std::shared_ptr<engine::Material>& SawRail();
const std::shared_ptr<engine::Material>& GloveRed();
const std::shared_ptr<engine::Material>& SpringMetal();
const std::shared_ptr<engine::Material>& PlateYellow();
const std::shared_ptr<engine::Material>& ButtonGreen();
const std::shared_ptr<engine::Material>& ButtonRed();
const std::shared_ptr<engine::Material>& RampOrange();
const std::shared_ptr<engine::Material>& ArrowGreen();
const std::shared_ptr<engine::Material>& CrateWood();
const std::shared_ptr<engine::Material>& CrateBand();
const std::shared_ptr<engine::Material>& CoinGold();
const std::shared_ptr<engine::Material>& BarrelRed();
const std::shared_ptr<engine::Material>& WarningBand();
const std::shared_ptr<engine::Material>& FenceWhite();
const std::shared_ptr<engine::Material>& FenceStripe();
const std::shared_ptr<engine::Material>& ConcreteGrey();
const std::shared_ptr<engine::Material>& KeyGold();
const std::shared_ptr<engine::Material>& VaseBlue();
const std::shared_ptr<engine::Material>& CarBody();
const std::shared_ptr<engine::Material>& CarGlass();
const std::shared_ptr<engine::Material>& Tyre();

} // namespace content::street
