#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Bounds.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>
#include <vector>

namespace engine {

class Rigidbody;
struct ColliderBinding;

// A collision volume on a GameObject; the object's tag and layer are what contact rules
// test. A solid collider on or under a Rigidbody's object becomes part of that body. A
// trigger reports overlaps through OnTriggerEnter/OnTriggerExit on both objects (and on the
// attached Rigidbody's object) instead of pushing anything; every component there hears it,
// disabled ones too, so a handler may switch its own component on. Contacts need a Rigidbody,
// kinematic or not, on at least one side: colliders without one never meet each other. A
// collider that is switched off leaves its contacts without an exit.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The enabled Rigidbody on this object or its nearest ancestor holding one; none while
    // this collider is disabled.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider.
    Bounds bounds() const;

    // The shape in this object's local frame, before scale.
    virtual ColliderShape shape() const = 0;

    // World-space triangles of the shape (a sphere or capsule as the box around it), fronts
    // facing out, appended to the lists; for navigation input and debug views.
    void AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                              std::vector<std::uint32_t>& indices) const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Subclasses call this whenever a dimension changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    ColliderBinding* binding_ = nullptr;
};

} // namespace engine
