#pragma once

namespace game {

// Registers the pedestrian, cop, final pedestrian, bicycle and sprint particle templates under
// the names in content/street/StreetTemplates.h. Registering again replaces them.
void RegisterStreetTemplates();

} // namespace game
