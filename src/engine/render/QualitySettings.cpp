#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::vector<QualityPreset> DefaultPresets() {
    // Without shadows, light per pixel only adds highlights on broad faces, while scenery that
    // fills the screen makes it most of a frame on a software or weak GPU.
    return {
        {"Low", false, 0, 0.35f, 0.7f, false},
        {"Medium", false, 2, 0.6f, 0.85f, false},
        {"High", true, 4, 1.0f, 1.0f, true},
    };
}

struct QualityState {
    std::vector<QualityPreset> presets = DefaultPresets();
    int level = static_cast<int>(DefaultPresets().size()) - 1;
};

QualityState& State() {
    static QualityState state;
    return state;
}

} // namespace

const std::vector<QualityPreset>& QualitySettings::presets() {
    return State().presets;
}

void QualitySettings::SetPresets(std::vector<QualityPreset> presets) {
    if (presets.empty()) {
        spdlog::error("quality: an empty preset list was given; keeping the current one");
        return;
    }
    QualityState& state = State();
    state.presets = std::move(presets);
    state.level = std::min(state.level, static_cast<int>(state.presets.size()) - 1);
}

int QualitySettings::GetQualityLevel() {
    return State().level;
}

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    QualityState& state = State();
    const int highest = static_cast<int>(state.presets.size()) - 1;
    if (level < 0 || level > highest) {
        spdlog::warn("quality: level {} is outside 0..{}; clamped", level, highest);
        level = std::clamp(level, 0, highest);
    }
    state.level = level;
}

const QualityPreset& QualitySettings::current() {
    const QualityState& state = State();
    return state.presets[static_cast<size_t>(state.level)];
}

int QualitySettings::ParticleLimit(int maxParticles) {
    if (maxParticles <= 0) {
        return 0;
    }
    const float budget = std::clamp(current().particleBudget, 0.0f, 1.0f);
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(maxParticles) * budget)));
}

float QualitySettings::RenderScale() {
    const float scale = current().renderScale;
    // NaN falls back to the full size rather than to the smallest.
    return std::isnan(scale) ? 1.0f : std::clamp(scale, MIN_RENDER_SCALE, 1.0f);
}

} // namespace engine
