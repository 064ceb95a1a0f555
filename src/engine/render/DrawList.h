#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/InstanceData.h"

#include <cstddef>
#include <vector>

namespace engine {

class GpuMeshCache;
class MeshRenderer;
class Texture;
struct GpuMesh;

enum class BlendMode { Opaque, Alpha, Additive };

// Consecutive instances of one mesh drawn with one call.
struct DrawBatch {
    const GpuMesh* mesh = nullptr;
    unsigned texture = 0;
    BlendMode blend = BlendMode::Opaque;
    std::size_t firstInstance = 0;
    int instanceCount = 0;
};

// What one camera draws of the mesh renderers: opaque copies grouped by mesh and texture so
// repeated props cost one call, blended ones back to front, and the shadow casters.
class DrawList {
public:
    struct Settings {
        glm::vec3 cameraPosition{0.0f};
        unsigned cullingMask = 0xffffffffu;
        const Frustum* view = nullptr;
        // Null when no shadows are drawn.
        const Frustum* shadowVolume = nullptr;
    };

    void Build(const std::vector<MeshRenderer*>& renderers, const Settings& settings,
               GpuMeshCache& meshes, Texture& white);

    const std::vector<InstanceData>& instances() const { return instances_; }
    const std::vector<DrawBatch>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& blended() const { return blended_; }
    const std::vector<DrawBatch>& shadowCasters() const { return casters_; }

private:
    std::vector<InstanceData> instances_;
    std::vector<DrawBatch> opaque_;
    std::vector<DrawBatch> blended_;
    std::vector<DrawBatch> casters_;
};

} // namespace engine
