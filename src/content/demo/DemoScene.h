#pragma once

namespace content::demo {

// The renderer's showcase, "demo": a street with lit boxes, trees, fog and particles.
void RegisterDemoScene();

} // namespace content::demo
