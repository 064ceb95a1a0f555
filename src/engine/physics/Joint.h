#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/JointDescription.h"

#include <glm/glm.hpp>

namespace engine {

class Rigidbody;
struct JointBinding;

// Ties the Rigidbody on this object to `connectedBody` (or to the world when there is none)
// at `anchor`. The constraint is made from the poses the bodies have when both are in the
// world, and made again whenever either body rejoins.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // In this object's local frame.
    glm::vec3 anchor() const { return anchor_; }
    void SetAnchor(glm::vec3 anchor);
    glm::vec3 axis() const { return axis_; }
    void SetAxis(glm::vec3 axis);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // True while the constraint is live in the physics world.
    bool isConnected() const;

    virtual JointDescription description() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Subclasses call this whenever a limit changes; the joint keeps its frames.
    void DescriptionChanged();
    // And this when the frames themselves change; they are taken again from the current poses.
    void FramesChanged();

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connectedBody_;
    glm::vec3 anchor_{0.0f};
    glm::vec3 axis_{1.0f, 0.0f, 0.0f};
    bool enableCollision_ = false;
    // Set once a partner was given, so losing it does not tie this body to the world.
    bool expectsConnectedBody_ = false;
    JointBinding* binding_ = nullptr;
};

} // namespace engine
