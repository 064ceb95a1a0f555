/*
 * Turns a joint description into a Bullet constraint in two steps. First a world frame is made
 * from the anchor and the axes; then, once the caller has expressed it relative to each body, the
 * constraint is built from the two results. Both steps look at the kind, so a hinge frame must go
 * to a hinge constraint.
 */
#include "engine/physics/detail/JointBuilder.h"

#include "engine/physics/detail/BulletMath.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// At 1e-6 or shorter a vector has no usable direction, and dividing by its length would blow up.
glm::vec3 UnitOr(glm::vec3 v, glm::vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// Any unit vector at right angles to `axis`, preferring `hint` made perpendicular.
glm::vec3 Perpendicular(glm::vec3 axis, glm::vec3 hint) {
    // Takes away the hint's share along the axis, which must be a unit vector: axis (1,0,0) and
    // hint (1,1,0) leave (0,1,0).
    glm::vec3 candidate = hint - glm::dot(hint, axis) * axis;
    if (glm::length(candidate) < 1e-4f) {
        // The hint was zero or parallel to the axis. World x replaces it unless the axis itself
        // lies close to x, where the same problem would return.
        const glm::vec3 other = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        candidate = other - glm::dot(other, axis) * axis;
    }
    return glm::normalize(candidate);
}

btMatrix3x3 FromColumns(glm::vec3 x, glm::vec3 y, glm::vec3 z) {
    // Bullet's constructor reads its nine numbers row by row.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

} // namespace

btTransform JointWorldFrame(const JointDescription& description, glm::vec3 anchor, glm::vec3 axis,
                            glm::vec3 swingAxis) {
    const glm::vec3 along = UnitOr(axis, glm::vec3(1, 0, 0));
    const glm::vec3 across = Perpendicular(along, swingAxis);
    btMatrix3x3 basis;
    if (description.kind == JointDescription::Kind::Hinge) {
        // The order of the cross product keeps the basis right-handed, which a rotation must be.
        basis = FromColumns(across, glm::cross(along, across), along);
    } else {
        basis = FromColumns(along, across, glm::cross(along, across));
    }
    return btTransform(basis, ToBullet(anchor));
}

std::unique_ptr<btTypedConstraint> BuildConstraint(const JointDescription& description,
                                                   btRigidBody& a, btRigidBody* b,
                                                   const btTransform& frameA,
                                                   const btTransform& frameB) {
    // With no second body, Bullet's shared fixed body takes its place and frameB is read as a
    // world frame.
    btRigidBody& other = b != nullptr ? *b : btTypedConstraint::getFixedBody();
    switch (description.kind) {
    case JointDescription::Kind::Hinge: {
        auto hinge = std::make_unique<btHingeConstraint>(a, other, frameA, frameB);
        if (description.useLimits) {
            hinge->setLimit(glm::radians(description.minAngle), glm::radians(description.maxAngle));
        }
        return hinge;
    }
    case JointDescription::Kind::ConeTwist: {
        auto cone = std::make_unique<btConeTwistConstraint>(a, other, frameA, frameB);
        // Bullet's first swing span turns about the frame's z, its second about y.
        cone->setLimit(glm::radians(std::clamp(description.swing2Limit, 0.0f, 180.0f)),
                       glm::radians(std::clamp(description.swing1Limit, 0.0f, 180.0f)),
                       glm::radians(std::clamp(description.twistLimit, 0.0f, 180.0f)));
        return cone;
    }
    case JointDescription::Kind::Fixed:
        return std::make_unique<btFixedConstraint>(a, other, frameA, frameB);
    }
    return nullptr;
}

} // namespace engine::detail
