#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasItem.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class RectTransform;
class Transform;

// The root of a screen-space user interface. It is 1080 canvas units wide whatever the
// screen, and as tall as the screen's aspect makes it (a 540×1110 screen gives 1080×2220).
// Its object needs a RectTransform; everything below it with a RectTransform is laid out and
// drawn in hierarchy order, canvases of higher sorting order on top. World space under a
// canvas is screen pixels (origin bottom left), so a RectTransform's world position is where
// it is on screen.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;

    float referenceWidth = REFERENCE_WIDTH;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // In canvas units.
    glm::vec2 size() const;

    // Canvas units are measured from the canvas's centre.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
    // Where a 3D point seen by `camera` shows on the canvas; empty behind the camera.
    std::optional<glm::vec2> WorldToCanvas(const Camera& camera, glm::vec3 world) const;

    // Lays out every rectangle and gathers the graphics now, rather than at the next frame.
    void ForceUpdate();
    // The graphics in draw order, as of the last update.
    const std::vector<CanvasItem>& items() const { return items_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Inherited {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };

    void PlaceRoot(RectTransform& root);
    void Visit(Transform& node, Inherited inherited, bool isRoot);

    std::vector<CanvasItem> items_;
    bool missingRectReported_ = false;
    bool missingChildRectReported_ = false;
};

} // namespace engine
