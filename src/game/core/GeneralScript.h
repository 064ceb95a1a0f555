#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace game {

// The shared registry of bodies, materials and switches that characters read. The first one
// survives every scene load; a copy made by a later load removes its own object.
class GeneralScript : public engine::Component {
public:
    inline static GeneralScript* Instance = nullptr;

    using MeshList = std::vector<std::shared_ptr<engine::Mesh>>;

    std::shared_ptr<engine::Material> redButtonMat;
    std::shared_ptr<engine::Material> athleticPedMat;
    std::shared_ptr<engine::Material> KeyGuyMaterial;
    std::shared_ptr<engine::Mesh> muscle;
    std::shared_ptr<engine::Mesh> woman;
    std::shared_ptr<engine::Mesh> copMesh;
    std::shared_ptr<engine::Mesh> femaleCopMesh;
    MeshList females;
    MeshList males;
    MeshList joggers;
    MeshList runnerMeshes;
    std::shared_ptr<engine::Mesh> deliveryMan;
    // When set, the player wears the first of the alternative bodies with atlasMat.
    bool useAlternativePlayerBody = false;
    MeshList alternativePlayerBodies;
    std::shared_ptr<engine::Material> atlasMat;

    // A forced environment; outside the range of environments the level index decides.
    int envIndex = -1;
    bool diversity = false;
    bool playTroll = false;
    bool playExhaustion = false;
    // The player's starting gait: -1 none, 0 a walk, 1 a sneak; a gait ends at the first slap.
    int startWalk = -1;
    // One-shot request: the next main-scene load is a gang level.
    bool loadGangMode = false;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
