/*
 * Make copies the level's measures and the environment's curb sizes into this component, then
 * calls Build. Build runs one chain: random markers, a curve through them, rows cut from the
 * curve, and two meshes over the same rows. PutMesh replaces what an earlier build left, so
 * building again is possible. RaisedPosition stands apart and asks the physics world, so it finds
 * the road only once its collider is there.
 */
#include "game/level/RoadCreator.h"

#include "engine/core/World.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "game/core/CurvePath.h"
#include "game/core/GCM.h"
#include "game/environment/EnvScript.h"
#include "game/level/LevelScript.h"
#include "game/level/RoadMeshes.h"
#include "game/level/RoadProfile.h"

#include <spdlog/spdlog.h>

namespace game {
namespace {

constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};
constexpr float RAY_LIFT = 50.0f;
constexpr float RAY_LENGTH = 100.0f;

// Keeps one mesh on the object's filter and one collider over it, replacing the old ones.
void PutMesh(engine::GameObject& object, const std::shared_ptr<engine::Mesh>& mesh) {
    engine::MeshFilter* filter = object.GetComponent<engine::MeshFilter>();
    if (filter == nullptr) {
        filter = object.AddComponent<engine::MeshFilter>();
    }
    filter->SetMesh(mesh);
    // Old colliders are removed so that a rebuild doesn't leave the previous road shape solid
    // beside the new one.
    for (engine::MeshCollider* old : object.GetComponents<engine::MeshCollider>()) {
        object.world().Destroy(old);
    }
    object.AddComponent<engine::MeshCollider>(mesh);
}

} // namespace

void RoadCreator::Awake() {
    Instance = this;
}

void RoadCreator::OnDestroy() {
    // A newer RoadCreator may have taken over Instance, and destroying the older one must not
    // clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void RoadCreator::Make() {
    LevelScript* level = LevelScript::Instance;
    if (level == nullptr) {
        spdlog::warn("RoadCreator: no level to build the road for");
        return;
    }
    level->length = level->finishZ;
    length = level->finishZ;
    width = level->width;
    TakeEnvironmentCurbs();
    Build();
}

void RoadCreator::TakeEnvironmentCurbs() {
    const int envIndex = EnvScript::Instance != nullptr ? EnvScript::Instance->envIndex : 0;
    // An environment without curb sizes of its own leaves the values already set on this
    // component.
    if (const auto chosen = CurbSize::ForEnvironment(envIndex)) {
        bordWidthL = chosen->widthLeft;
        bordWidthR = chosen->widthRight;
        bordHeightL = chosen->heightLeft;
        bordHeightR = chosen->heightRight;
    }
}

bool RoadCreator::HasParameters() const {
    // A negative or non-number value would walk the caps out as surely as a zero would.
    return plankLength > 0.0f && interval > 0.0f && length > 0.0f && width > 0.0f;
}

void RoadCreator::Build() {
    if (!HasParameters()) {
        spdlog::warn("Please Assign Parameters!");
        return;
    }
    markers = RoadProfile::Markers(length, interval, startY, yMin, yMax);
    // The curve works on a copy, so markers keeps the generated points whatever happens to the
    // input.
    std::vector<glm::vec3> curveInput = markers;
    const CurvePath curve(curveInput, FORWARD, FORWARD, static_cast<int>(interval));
    points = RoadProfile::Rows(curve, plankLength);

    roadMesh_ = RoadMeshes::Road(points, width);
    PutMesh(gameObject(), roadMesh_);

    // The curbs start at this distance from the centre line, which is also where the road mesh
    // ends, so the two meet without a gap.
    halfWidth = width / 2.0f;
    curbMesh_ = RoadMeshes::Curbs(points, halfWidth, curbs(), bordBottom);
    PutMesh(CurbObject(), curbMesh_);
}

engine::GameObject& RoadCreator::CurbObject() {
    // The child added here is found as the first child by the next build, so it is made once.
    if (transform().childCount() == 0) {
        spdlog::warn("RoadCreator: '{}' has no child for the curbs; adding one", gameObject().name);
        return *world().CreateGameObject("Curbs", &transform());
    }
    return transform().GetChild(0)->gameObject();
}

glm::vec3 RoadCreator::RaisedPosition(const glm::vec3 pos) const {
    std::uint32_t mask = GCM::Instance != nullptr ? GCM::Instance->defaultLayer : 0u;
    if (mask == 0u) {
        mask = engine::LayerMask::GetMask({"Default"});
    }
    engine::RaycastHit hit;
    // The ray starts 50 above pos and runs 100 down: for a height of 2 it covers 52 to -48. Just
    // the one reported hit is checked for the Floor tag, and any other collider there gives pos
    // back unchanged.
    if (engine::Physics::Raycast(pos + glm::vec3(0.0f, RAY_LIFT, 0.0f), {0.0f, -1.0f, 0.0f},
                                 RAY_LENGTH, mask, hit) &&
        hit.collider != nullptr && hit.collider->gameObject().CompareTag("Floor")) {
        return hit.point;
    }
    spdlog::info("No floor found, returning parameter");
    return pos;
}

} // namespace game
