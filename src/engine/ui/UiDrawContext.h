#pragma once

#include "engine/ui/UiMesh.h"

#include <glm/glm.hpp>
#include <span>

namespace engine {

class Texture;

// What a graphic needs to add its polygons to the canvas mesh: the map from its local space
// to screen pixels and the alpha of the canvas groups above it.
struct UiDrawContext {
    UiMesh& mesh;
    glm::mat4 toScreen{1.0f};
    float groupAlpha = 1.0f;
    // Screen pixels per local unit, for choosing glyph image sizes.
    float pixelsPerUnit = 1.0f;

    // Moves the polygon's positions from local space to the screen and adds it.
    void Add(std::span<UiVertex> polygon, Texture* texture) const {
        for (UiVertex& vertex : polygon) {
            const glm::vec2 local = vertex.position;
            vertex.position = glm::vec2(toScreen[0]) * local.x + glm::vec2(toScreen[1]) * local.y +
                              glm::vec2(toScreen[3]);
        }
        mesh.AddPolygon(polygon, texture);
    }
};

} // namespace engine
