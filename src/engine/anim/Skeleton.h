#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pose;

struct BoneDefinition {
    std::string name;
    int parent = -1; // an earlier bone, or -1 for a bone directly under the model root
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int mirror = -1; // the same bone on the other side; -1 for a centre bone
};

// The bones of a rig and their rest pose: what clips are keyed against. Bones come parents
// first, so one pass in index order visits every parent before its children.
class Skeleton {
public:
    explicit Skeleton(std::vector<BoneDefinition> bones);

    int boneCount() const { return static_cast<int>(bones_.size()); }
    const BoneDefinition& bone(int index) const { return bones_[static_cast<size_t>(index)]; }
    const std::vector<BoneDefinition>& bones() const { return bones_; }
    // -1 when no bone has that name.
    int IndexOf(std::string_view name) const;
    // The bone itself for centre bones.
    int MirrorOf(int index) const;

private:
    std::vector<BoneDefinition> bones_;
};

// Where every bone sits in the model root's frame when the skeleton takes `pose`, without
// building any objects; for content tools and checks.
std::vector<glm::vec3> ModelSpacePositions(const Skeleton& skeleton, const Pose& pose);

} // namespace engine
