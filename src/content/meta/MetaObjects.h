#pragma once

namespace engine {
class World;
}

namespace content::meta {

// The key counting and the slap counting of a level attempt.
void AddMetaObjects(engine::World& world);

} // namespace content::meta
