/*
 * Collects convex polygons into one vertex list, one index list and a list of batches. AddPolygon
 * drops what lies outside the clip rectangle, passes on what lies inside and cuts the rest edge by
 * edge, then Emit turns the result into triangles. Polygons are appended in the order they come,
 * so later ones draw over earlier ones.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace engine {

namespace {

// Shape and mode are not blended but copied from `a`; colours are unpacked first because the
// packed form can't be mixed as a number.
UiVertex Interpolate(const UiVertex& a, const UiVertex& b, float t) {
    UiVertex mixed = a;
    mixed.position = glm::mix(a.position, b.position, t);
    mixed.uv = glm::mix(a.uv, b.uv, t);
    mixed.local = glm::mix(a.local, b.local, t);
    mixed.color = PackColor(glm::mix(UnpackColor(a.color), UnpackColor(b.color), t));
    return mixed;
}

// Keeps the part of `polygon` on the inner side of one clip edge: where
// sign × position[axis] ≤ sign × limit.
void ClipEdge(const std::vector<UiVertex>& polygon, std::vector<UiVertex>& kept, int axis,
              float limit, float sign) {
    kept.clear();
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const UiVertex& current = polygon[i];
        const UiVertex& next = polygon[(i + 1) % count];
        const float currentSide = sign * (limit - current.position[axis]);
        const float nextSide = sign * (limit - next.position[axis]);
        // A point exactly on the edge counts as inside.
        if (currentSide >= 0.0f) {
            kept.push_back(current);
        }
        if ((currentSide >= 0.0f) != (nextSide >= 0.0f)) {
            // The sides have different signs here, so the divisor is not zero. With limit 100 and
            // sign 1, going from x 70 to 110 gives sides 30 and -10, so t = 30 / 40 = 0.75 and the
            // new point lands on x 100.
            kept.push_back(Interpolate(current, next, currentSide / (currentSide - nextSide)));
        }
    }
}

} // namespace

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.reset();
}

void UiMesh::AddPolygon(std::span<const UiVertex> polygon, Texture* texture) {
    if (polygon.size() < 3) {
        return;
    }
    if (!clip_) {
        Emit(polygon, texture);
        return;
    }
    glm::vec2 low = polygon[0].position;
    glm::vec2 high = low;
    for (const UiVertex& vertex : polygon) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const glm::vec2 clipLow = clip_->min();
    const glm::vec2 clipHigh = clip_->max();
    // Touching the clip rectangle only along an edge counts as outside, as no area would be left.
    if (high.x <= clipLow.x || high.y <= clipLow.y || low.x >= clipHigh.x || low.y >= clipHigh.y) {
        return;
    }
    if (low.x >= clipLow.x && low.y >= clipLow.y && high.x <= clipHigh.x && high.y <= clipHigh.y) {
        Emit(polygon, texture);
        return;
    }
    // The two buffers swap roles at each edge; after four passes the result is back in `a`. They
    // are members so their memory is reused between polygons.
    std::vector<UiVertex>& a = clipScratch_[0];
    std::vector<UiVertex>& b = clipScratch_[1];
    a.assign(polygon.begin(), polygon.end());
    ClipEdge(a, b, 0, clipLow.x, -1.0f);
    ClipEdge(b, a, 0, clipHigh.x, 1.0f);
    ClipEdge(a, b, 1, clipLow.y, -1.0f);
    ClipEdge(b, a, 1, clipHigh.y, 1.0f);
    if (a.size() >= 3) {
        Emit(a, texture);
    }
}

UiBatch& UiMesh::BatchFor(Texture* texture) {
    if (!batches_.empty()) {
        UiBatch& last = batches_.back();
        // Only the last batch can be joined, as going further back would change the draw order.
        if (texture == nullptr || last.texture == texture) {
            return last;
        }
        // A run that has held only solid polygons so far takes on the first texture that arrives.
        if (last.texture == nullptr) {
            last.texture = texture;
            return last;
        }
    }
    batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
    return batches_.back();
}

void UiMesh::Emit(std::span<const UiVertex> polygon, Texture* texture) {
    UiBatch& batch = BatchFor(texture);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    // Four corners give the triangles (0, 1, 2) and (0, 2, 3), offset by `first`: six indices,
    // matching (4 - 2) * 3 below.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
    batch.indexCount += static_cast<std::uint32_t>((polygon.size() - 2) * 3);
}

} // namespace engine
