#pragma once

#include "engine/core/Component.h"
#include "game/level/CurbSize.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace game {

// Builds the street once per level: a strip along +z from 25 behind the start to the finish,
// rolling gently in height, with a curb on each side. The road mesh goes on this object, the
// curb mesh on its first child, each with a mesh collider.
class RoadCreator : public engine::Component {
public:
    inline static RoadCreator* Instance = nullptr;

    float yMin = 0.0f;
    float yMax = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    // Marker spacing, and (truncated) the curve samples per marker span.
    float interval = 0.0f;
    float startY = 0.0f;
    float bordWidthL = 0.0f;
    float bordWidthR = 0.0f;
    float bordHeightL = 0.0f;
    float bordHeightR = 0.0f;
    // World height of the curbs' outer bottom edge.
    float bordBottom = 0.0f;
    float plankLength = 0.0f;
    float halfWidth = 0.0f;
    std::vector<glm::vec3> markers;
    std::vector<glm::vec3> points;

    // Takes the length and width from the level, then builds.
    void Make();
    // Builds from this component's own length and width.
    void Build();

    // The floor below (or above) pos, or pos itself when no floor is within 50.
    glm::vec3 RaisedPosition(glm::vec3 pos) const;

    const std::shared_ptr<engine::Mesh>& roadMesh() const { return roadMesh_; }
    const std::shared_ptr<engine::Mesh>& curbMesh() const { return curbMesh_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void TakeEnvironmentCurbs();
    bool HasParameters() const;
    CurbSize curbs() const { return {bordWidthL, bordWidthR, bordHeightL, bordHeightR}; }
    engine::GameObject& CurbObject();

    std::shared_ptr<engine::Mesh> roadMesh_;
    std::shared_ptr<engine::Mesh> curbMesh_;
};

} // namespace game
