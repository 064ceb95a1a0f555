#include "content/feedback/SoundRecipes.h"

namespace content::feedback::recipes {

using namespace engine::Synth;

Samples RunLoop(float stepSeconds, std::uint32_t seed) {
    constexpr int STEPS = 4;
    Samples loop = Silence(stepSeconds * STEPS);
    const size_t length = loop.size();
    for (int step = 0; step < STEPS; ++step) {
        // Left and right feet land a little differently.
        const float pitch = step % 2 == 0 ? 120.0f : 105.0f;
        Samples footfall = Thump(pitch, 55.0f, 0.07f);
        footfall =
            Mix(std::move(footfall), NoiseHit(0.06f, 600.0f, 1.0f, 0.012f, seed + step), 0.5f);
        loop = Mix(std::move(loop), footfall, 1.0f, stepSeconds * static_cast<float>(step));
    }
    // The last footfall must not spill past the loop's end.
    loop.resize(length);
    return Normalize(std::move(loop), 0.6f);
}

} // namespace content::feedback::recipes
