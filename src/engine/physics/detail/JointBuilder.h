#pragma once

#include "engine/physics/JointDescription.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <glm/glm.hpp>
#include <memory>

namespace engine::detail {

// The joint's frame in the world: at `anchor`, with its first axis along `axis` (the hinge's
// along its third, as Bullet's hinge turns about z).
btTransform JointWorldFrame(const JointDescription& description, glm::vec3 anchor, glm::vec3 axis,
                            glm::vec3 swingAxis);

// A constraint between `a` and `b`, or between `a` and the world when `b` is none; frames are in
// each body's centre-of-mass frame.
std::unique_ptr<btTypedConstraint> BuildConstraint(const JointDescription& description,
                                                   btRigidBody& a, btRigidBody* b,
                                                   const btTransform& frameA,
                                                   const btTransform& frameB);

} // namespace engine::detail
