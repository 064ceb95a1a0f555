#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;

// A mesh's vertex and index buffers on the GPU.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
};

// Uploads meshes on first draw and again after they change; drops the buffers of meshes that
// no longer exist.
class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null for a mesh that draws nothing (no vertices, no triangles, bad indices).
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Points the instance attributes of `gpuMesh` at `instanceBuffer` from `byteOffset` on.
    static void BindInstances(const GpuMesh& gpuMesh, unsigned instanceBuffer,
                              std::size_t byteOffset);
    void DropExpired();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        GpuMesh gpu;
        bool drawable = false;
    };

    static void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
};

} // namespace engine
