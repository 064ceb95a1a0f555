/*
 * Adds each enabled light to its world's RenderRegistry and removes it when disabled; the sun is
 * the front of that list, or null without a world, registry or light.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Light* Light::sun() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    const RenderRegistry* registry = World::Current().FindService<RenderRegistry>();
    return registry == nullptr || registry->lights.empty() ? nullptr : registry->lights.front();
}

void Light::OnEnable() {
    RenderRegistry::Add(world().GetService<RenderRegistry>().lights, this);
}

void Light::OnDisable() {
    RenderRegistry::Remove(world().GetService<RenderRegistry>().lights, this);
}

} // namespace engine
