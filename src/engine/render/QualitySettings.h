#pragma once

#include <string>
#include <vector>

namespace engine {

// One graphics preset: what the renderer may spend on a frame.
struct QualityPreset {
    std::string name;
    bool shadows = true;
    // Samples of the 3D scene's multisampling, at most what the window's renderer was made with.
    int antiAliasing = 4;
    // Share of every particle system's maxParticles that may be alive at once.
    float particleBudget = 1.0f;
    // Share of the window's size the 3D scene is drawn at, then stretched to the window; the UI
    // keeps the full size. Clamped to MIN_RENDER_SCALE..1; 1 costs nothing extra.
    float renderScale = 1.0f;
    // Light worked out for every pixel; otherwise at the vertices, which a software or weak
    // GPU fills several times faster. Shadows always take the per-pixel way.
    bool perPixelLighting = true;
};

// The engine's graphics presets, from the cheapest (index 0) to the best, and the one in use.
// The renderer and particle systems read the current preset every frame.
class QualitySettings {
public:
    // Below this the scene turns to mush while the saving barely grows.
    static constexpr float MIN_RENDER_SCALE = 0.25f;

    static const std::vector<QualityPreset>& presets();
    // Replaces the list; an empty list is refused with a log line.
    static void SetPresets(std::vector<QualityPreset> presets);
    static int GetQualityLevel();
    // Out-of-range levels are logged and clamped. Changes of the multisampling reallocate the
    // frame buffers on the next frame whatever `applyExpensiveChanges` says.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static const QualityPreset& current();

    // What maxParticles allows under the current budget; never below one for a positive max.
    static int ParticleLimit(int maxParticles);
    // The current preset's render scale, clamped.
    static float RenderScale();
};

} // namespace engine
