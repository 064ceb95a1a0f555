#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UiVertex.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

// A run of triangles drawn with one texture; solid polygons join any run.
struct UiBatch {
    Texture* texture = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The canvas's triangles for one frame, in draw order, cut to the current clip rectangle.
class UiMesh {
public:
    void Clear();
    // In screen pixels; empty for no clipping.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }

    // A convex polygon in screen space, drawn as a fan.
    void AddPolygon(std::span<const UiVertex> polygon, Texture* texture);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }

private:
    void Emit(std::span<const UiVertex> polygon, Texture* texture);
    UiBatch& BatchFor(Texture* texture);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
    std::optional<Rect> clip_;
    std::vector<UiVertex> clipScratch_[2];
};

} // namespace engine
