/*
 * Stores a pose relative to the parent and derives the world pose from it. Setters change the
 * local values and mark the transform and its descendants dirty; the world matrix is rebuilt only
 * when next read, parents first. World-space setters convert into the parent's frame and then use
 * the local setters. Parent and child links are plain pointers kept in step on both sides, so
 * changes to the hierarchy must go through SetParent or the destructor.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {

// Brings an angle into [0, 360): -90 becomes 270, and 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must read as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat aroundX = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat aroundY = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat aroundZ = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, giving z, then x, then y. QuatToEuler relies on this same
    // order.
    return aroundY * aroundX * aroundZ;
}

glm::vec3 QuatToEuler(glm::quat rotation) {
    // For R = Ry * Rx * Rz: R12 = -sin x, R02/R22 give y, R10/R11 give z (row, column).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm matrices are indexed column first, so this swaps the indices to match the notation
    // above.
    const auto at = [&m](int row, int column) { return m[column][row]; };
    // Rounding can push the value just past 1, where asin would give NaN.
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart.
        // z stays 0 and y takes the whole turn.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) {
        // A direction with almost no length can't be normalized, so it gives the identity
        // rotation.
        return glm::quat(1, 0, 0, 0);
    }
    forward = glm::normalize(forward);
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) {
        // Looking straight along up: any perpendicular up will do.
        up = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    }
    return glm::quatLookAtLH(forward, up);
}

// Shares the owner's lifetime token, so a Ref to the transform watches the same token as a Ref to
// its GameObject.
Transform::Transform(GameObject& owner) : Object(owner.name, owner.lifetime()), owner_(owner) {}

Transform::~Transform() {
    DetachFromParent();
    // Children are not owned here; they only lose their pointer to this parent.
    for (Transform* child : children_) {
        child->parent_ = nullptr;
    }
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Normalizing here keeps rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    MarkChanged();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Scale acts first, then rotation, then translation. With scale 2, no rotation and
        // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent's frame.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        // The recursive call cleans the ancestors before this transform is marked clean, which is
        // the rule MarkChanged depends on.
        localToWorld_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
        ++worldVersion_;
    }
    return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // Computed afresh on each call. It needs a nonzero scale on each axis up the chain, as a zero
    // scale has no inverse.
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    // Multiplies rotations up the chain rather than extracting one from the matrix, where scale
    // would be mixed in.
    return parent_ != nullptr ? glm::normalize(parent_->rotation() * localRotation_)
                              : localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

glm::vec3 Transform::lossyScale() const {
    // A plain product of the local scales. It ignores the shear that a rotated child gets under an
    // unevenly scaled parent, so it is exact only without that.
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
    // Undoes the parent's turn first: for a world yaw of 90 degrees under a parent at 30, the
    // local yaw is 60.
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::SetForward(glm::vec3 direction) {
    SetRotation(LookRotation(direction));
}

void Transform::Translate(glm::vec3 offset, Space space) {
    // TransformDirection only rotates, so the offset keeps its length in world units however the
    // object is scaled.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    const glm::quat turn = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the fixed world axes.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    if (glm::dot(axis, axis) < 1e-12f) {
        return;
    }
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 direction = target - position();
    // A target at this position gives no direction, so the current rotation is kept.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) {
    LookAt(target.position(), worldUp);
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    // With w = 1 the translation applies. TransformVector uses w = 0, which drops translation but
    // keeps scale, and TransformDirection applies rotation alone.
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(glm::vec3 vector) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 vector) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

// Moves this transform under another parent, or to the top level for null. With worldPositionStays
// the local values are recomputed to hold the world pose; without it they are kept and the object
// moves with its new frame.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) {
        return; // would make a cycle
    }
    // Activity and world pose are read before the links change, since afterwards they would be
    // worked out through the new parent.
    const bool wasActive = owner_.activeInHierarchy();
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        localPosition_ =
            parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_ != nullptr
                             ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation)
                             : worldRotation;
        const glm::vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : glm::vec3(1);
        // Divides by the size of the parent's scale, floored to avoid dividing by zero, then
        // restores its sign. World scale 6 under parent scale -2 gives 6 / 2 * -1 = -3, and -2 *
        // -3 is 6 again. The tiny offset makes a zero scale count as positive, because sign(0)
        // would wipe out the result.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                      glm::sign(parentScale + glm::vec3(1e-12f));
    }
    MarkChanged();
    // A parent may be inactive, so the owner compares its activity before and after the move.
    owner_.OnHierarchyActivityMaybeChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the erase, when the list is one shorter. SetAsLastSibling relies on this: with
    // three siblings it passes 3, which becomes 2, the end of the remaining two.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(parent_->childCount());
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so a transform counts as a child of itself.
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Without a slash, substr takes the whole path. For "a/b", the first part is "a" and the
    // search goes on inside that child with "b".
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        // Siblings may share a name; the path may go on under any of them.
        if (Transform* found = child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

unsigned Transform::worldVersion() const {
    // Brings the matrix up to date first, so a pending move is counted. Several moves between two
    // reads raise the version only once.
    localToWorldMatrix();
    return worldVersion_;
}

void Transform::MarkChanged() {
    // A clean transform never has a dirty ancestor, so a dirty one has a dirty subtree already.
    if (worldDirty_) {
        return;
    }
    worldDirty_ = true;
    for (Transform* child : children_) {
        child->MarkChanged();
    }
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    // Leaves the local values and the dirty flag alone; SetParent calls MarkChanged once the new
    // links are in place.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

} // namespace engine
