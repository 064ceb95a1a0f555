/*
 * Keeps one set of GPU buffers per live mesh, keyed by address. Get is the way in: it checks that
 * the entry still belongs to this mesh, compares versions and calls Upload when they differ, which
 * packs the vertices through Interleave. BindInstances then adds per-instance attributes to the
 * same vertex array before a draw. DropExpired and the destructor free buffers through Release, so
 * the GL context that made them must be current there as well.
 */
#include "engine/render/GpuMeshCache.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Gl.h"
#include "engine/render/InstanceData.h"

#include <spdlog/spdlog.h>
#include <vector>

namespace engine {

namespace {

// Position 3, normal 3, colour 4 and uv 2; the offsets in Upload must follow the same order.
constexpr int VERTEX_FLOATS = 12;

bool IndicesInRange(const Mesh& mesh) {
    const std::size_t count = mesh.vertices().size();
    for (const std::uint32_t index : mesh.triangles()) {
        if (index >= count) {
            return false;
        }
    }
    return true;
}

std::vector<float> Interleave(const Mesh& mesh) {
    const auto& positions = mesh.vertices();
    std::vector<glm::vec3> computedNormals;
    const std::vector<glm::vec3>* normals = &mesh.normals();
    // Without exactly one normal per vertex, they are recalculated on a copy, because the caller's
    // mesh is const. The result is moved out to computedNormals so the pointer outlives that copy.
    if (normals->size() != positions.size()) {
        Mesh withNormals = mesh;
        withNormals.RecalculateNormals();
        computedNormals = withNormals.normals();
        normals = &computedNormals;
    }
    const bool hasColors = mesh.colors().size() == positions.size();
    const bool hasUV = mesh.uv().size() == positions.size();
    std::vector<float> data;
    data.reserve(positions.size() * VERTEX_FLOATS);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 normal = (*normals)[i];
        // Missing colours become white and missing uv zero, so every mesh has the same vertex
        // layout.
        const glm::vec4 color = hasColors ? mesh.colors()[i] : glm::vec4(1.0f);
        const glm::vec2 uv = hasUV ? mesh.uv()[i] : glm::vec2(0.0f);
        const float vertex[VERTEX_FLOATS] = {
            positions[i].x, positions[i].y, positions[i].z, normal.x, normal.y, normal.z,
            color.x,        color.y,        color.z,        color.w,  uv.x,     uv.y};
        data.insert(data.end(), vertex, vertex + VERTEX_FLOATS);
    }
    return data;
}

void VertexAttribute(GLuint location, int size, int offsetFloats) {
    glEnableVertexAttribArray(location);
    // The stride is 12 * 4 = 48 bytes; the normal, at float 3, starts at byte 12.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, VERTEX_FLOATS * sizeof(float),
                          reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
}

} // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, entry] : entries_) {
        Release(entry);
    }
}

// GL ignores the name 0, so an entry that was never uploaded can be released too. Zeroing the
// names makes the next Upload generate new ones.
void GpuMeshCache::Release(Entry& entry) {
    glDeleteVertexArrays(1, &entry.gpu.vertexArray);
    glDeleteBuffers(1, &entry.gpu.vertexBuffer);
    glDeleteBuffers(1, &entry.gpu.indexBuffer);
    entry.gpu = {};
}

const GpuMesh* GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->empty()) {
        return nullptr;
    }
    // A new mesh gets a default entry here; its empty weak handle fails the comparison below,
    // which claims the entry.
    Entry& entry = entries_[mesh.get()];
    // A freed mesh's address can be reused by a new one; the weak handle tells them apart.
    if (entry.mesh.lock() != mesh) {
        Release(entry);
        entry.mesh = mesh;
        entry.version = 0;
    }
    if (entry.version != mesh->version()) {
        Upload(*mesh, entry);
        // Stored even when Upload refuses the mesh, so bad indices are checked and logged once per
        // version instead of on each draw.
        entry.version = mesh->version();
    }
    // The pointer refers into the map and holds until the entry is erased; adding other meshes
    // does not move it.
    return entry.drawable ? &entry.gpu : nullptr;
}

void GpuMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    // Cleared first, so a refused mesh is not drawn from the buffers of its earlier version.
    entry.drawable = false;
    if (!IndicesInRange(mesh)) {
        spdlog::error("mesh '{}': an index is past its {} vertices; not drawn", mesh.name,
                      mesh.vertices().size());
        return;
    }
    if (entry.gpu.vertexArray == 0) {
        glGenVertexArrays(1, &entry.gpu.vertexArray);
        glGenBuffers(1, &entry.gpu.vertexBuffer);
        glGenBuffers(1, &entry.gpu.indexBuffer);
    }
    const std::vector<float> vertices = Interleave(mesh);
    glBindVertexArray(entry.gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    VertexAttribute(0, 3, 0);
    VertexAttribute(1, 3, 3);
    VertexAttribute(2, 4, 6);
    VertexAttribute(3, 2, 10);
    // The vertex array records this binding, so it has to be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.gpu.indexCount = static_cast<int>(mesh.triangles().size());
    entry.drawable = true;
}

void GpuMeshCache::BindInstances(const GpuMesh& gpuMesh, unsigned instanceBuffer,
                                 std::size_t byteOffset) {
    glBindVertexArray(gpuMesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = sizeof(InstanceData);
    // Eight vec4s cover the 32 floats of InstanceData, and the matrix takes the first four. Column
    // 5 is the emission: location 9, 80 bytes into the instance.
    for (GLuint column = 0; column < 8; ++column) {
        const GLuint location = 4 + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(byteOffset + column * 4 * sizeof(float)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

void GpuMeshCache::DropExpired() {
    for (auto iterator = entries_.begin(); iterator != entries_.end();) {
        if (iterator->second.mesh.expired()) {
            Release(iterator->second);
            iterator = entries_.erase(iterator);
        } else {
            ++iterator;
        }
    }
}

} // namespace engine
