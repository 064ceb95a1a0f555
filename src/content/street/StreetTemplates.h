#pragma once

namespace content::street {

// Registers the pedestrian, cop, final pedestrian, bicycle, sprint particle and bullet templates
// under the names in game/street/StreetTemplates.h. Registering again replaces them.
void RegisterStreetTemplates();

} // namespace content::street
