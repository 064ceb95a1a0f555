/*
 * Makes the tweens that move, turn, scale, punch and shake a Transform. The public functions are
 * thin: they choose the space, axis or channel and pass the work to the helpers in the unnamed
 * namespace. Moves, scales and turns to a given rotation become a read and a write closure for To,
 * and SetTarget then ties the tween to the transform. Added rotations, punches and shakes use
 * tween classes of their own, started through Play.
 */
#include "engine/core/Transform.h"
#include "engine/tween/AddedRotationTween.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/Tween.h"

namespace engine::Tween {

namespace {

// The order matters: the values 0, 1 and 2 serve as indices into a glm::vec3.
enum class Axis { X, Y, Z };

// Changes its own copy of the vector: (1, 2, 3) with Axis::Y and 5 gives (1, 5, 3).
glm::vec3 WithAxis(glm::vec3 vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

// The transform outlives every call: a tween checks its target before touching it.
TweenPtr MoveAlong(Transform& transform, Axis axis, float to, float duration, bool local) {
    // The closures capture a pointer because capturing the reference by value would copy the
    // Transform itself.
    Transform* const moved = &transform;
    const int index = static_cast<int>(axis);
    // A closure rather than a value, so the start can be read when the tween first plays, which
    // may be well after this call if it has a delay or sits in a sequence.
    auto read = [moved, index, local] {
        return (local ? moved->localPosition() : moved->position())[index];
    };
    // Fetches the whole position on every write and replaces one component, so MoveX and MoveY can
    // run together on one transform.
    auto write = [moved, axis, local](float value) {
        if (local) {
            moved->SetLocalPosition(WithAxis(moved->localPosition(), axis, value));
        } else {
            moved->SetPosition(WithAxis(moved->position(), axis, value));
        }
    };
    // Without the target, the closures would go on using the pointer after the transform is
    // destroyed, and Tween::Kill would not find the tween.
    return To<float>(read, write, to, duration)->SetTarget(transform);
}

// Writes all three components, unlike MoveAlong. If it runs together with MoveX on one transform,
// whichever tween steps later in the frame sets the final X.
TweenPtr MoveTo(Transform& transform, glm::vec3 to, float duration, bool local) {
    Transform* const moved = &transform;
    auto read = [moved, local] { return local ? moved->localPosition() : moved->position(); };
    auto write = [moved, local](glm::vec3 value) {
        local ? moved->SetLocalPosition(value) : moved->SetPosition(value);
    };
    return To<glm::vec3>(read, write, to, duration)->SetTarget(transform);
}

TweenPtr RotateTo(Transform& transform, glm::quat to, float duration, bool local) {
    Transform* const turned = &transform;
    auto read = [turned, local] { return local ? turned->localRotation() : turned->rotation(); };
    auto write = [turned, local](glm::quat value) {
        local ? turned->SetLocalRotation(value) : turned->SetRotation(value);
    };
    return To<glm::quat>(read, write, to, duration)->SetTarget(transform);
}

// Reads and writes angles instead of a quaternion, so an end value of 360 degrees stays different
// from 0.
TweenPtr RotateEulerTo(Transform& transform, glm::vec3 to, float duration, bool local) {
    Transform* const turned = &transform;
    auto read = [turned, local] {
        return local ? turned->localEulerAngles() : turned->eulerAngles();
    };
    auto write = [turned, local](glm::vec3 value) {
        local ? turned->SetLocalEulerAngles(value) : turned->SetEulerAngles(value);
    };
    return To<glm::vec3>(read, write, to, duration)->SetTarget(transform);
}

TweenPtr RotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration, RotateMode mode,
                  bool local) {
    switch (mode) {
    case RotateMode::Shortest:
        // A quaternion holds an orientation and no count of turns: 360 degrees about one axis is
        // the same orientation as 0, so a full spin needs one of the other modes.
        return RotateTo(transform, EulerToQuat(eulerDegrees), duration, local);
    case RotateMode::ThroughAngles:
        return RotateEulerTo(transform, eulerDegrees, duration, local);
    // Both leave the switch for the shared Play below, where one flag tells them apart. With no
    // default case, a compiler can warn when a new RotateMode is not handled here.
    case RotateMode::AddAboutWorldAxes:
    case RotateMode::AddAboutOwnAxes:
        break;
    }
    return Play(std::make_shared<AddedRotationTween>(
        transform, eulerDegrees, mode == RotateMode::AddAboutOwnAxes, local, duration));
}

TweenPtr Offset(Transform& transform, TransformChannel channel, OffsetPath path, float duration) {
    return Play(std::make_shared<OffsetTween>(transform, channel, std::move(path), duration));
}

} // namespace

// The last argument picks the space, here and in the moves below: false uses the world position,
// true the local one.
TweenPtr Move(Transform& transform, glm::vec3 to, float duration) {
    return MoveTo(transform, to, duration, false);
}
TweenPtr MoveX(Transform& transform, float to, float duration) {
    return MoveAlong(transform, Axis::X, to, duration, false);
}
TweenPtr MoveY(Transform& transform, float to, float duration) {
    return MoveAlong(transform, Axis::Y, to, duration, false);
}
TweenPtr MoveZ(Transform& transform, float to, float duration) {
    return MoveAlong(transform, Axis::Z, to, duration, false);
}
TweenPtr LocalMove(Transform& transform, glm::vec3 to, float duration) {
    return MoveTo(transform, to, duration, true);
}
TweenPtr LocalMoveX(Transform& transform, float to, float duration) {
    return MoveAlong(transform, Axis::X, to, duration, true);
}
TweenPtr LocalMoveY(Transform& transform, float to, float duration) {
    return MoveAlong(transform, Axis::Y, to, duration, true);
}
TweenPtr LocalMoveZ(Transform& transform, float to, float duration) {
    return MoveAlong(transform, Axis::Z, to, duration, true);
}

TweenPtr Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    return RotateBy(transform, eulerDegrees, duration, mode, false);
}
// A quaternion leaves no choice of mode, so this overload skips RotateBy and goes straight to
// RotateTo.
TweenPtr Rotate(Transform& transform, glm::quat to, float duration) {
    return RotateTo(transform, to, duration, false);
}
TweenPtr LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration,
                     RotateMode mode) {
    return RotateBy(transform, eulerDegrees, duration, mode, true);
}
TweenPtr LocalRotate(Transform& transform, glm::quat to, float duration) {
    return RotateTo(transform, to, duration, true);
}

// Reads and writes the local scale only, so there is no flag for the space as in the helpers
// above.
TweenPtr Scale(Transform& transform, glm::vec3 to, float duration) {
    Transform* const scaled = &transform;
    auto read = [scaled] { return scaled->localScale(); };
    auto write = [scaled](glm::vec3 value) { scaled->SetLocalScale(value); };
    return To<glm::vec3>(read, write, to, duration)->SetTarget(transform);
}
TweenPtr Scale(Transform& transform, float to, float duration) {
    // One factor for all axes: 2 becomes (2, 2, 2), so a scale that was uneven ends up uniform.
    return Scale(transform, glm::vec3(to), duration);
}

TweenPtr PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                       float elasticity) {
    // The duration goes in twice, once for the path and once for the tween, and both must be the
    // same value. The other punches and shakes follow this pattern and differ in the channel and
    // the path.
    return Offset(transform, TransformChannel::Position,
                  OffsetPath::Punch(duration, punch, vibrato, elasticity), duration);
}
TweenPtr PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                       float elasticity) {
    return Offset(transform, TransformChannel::Rotation,
                  OffsetPath::Punch(duration, punch, vibrato, elasticity), duration);
}
TweenPtr PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                    float elasticity) {
    return Offset(transform, TransformChannel::Scale,
                  OffsetPath::Punch(duration, punch, vibrato, elasticity), duration);
}

// Shakes take the duration before the strength, while punches take the punch first.
TweenPtr ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                       float randomness, bool fadeOut) {
    return Offset(transform, TransformChannel::Position,
                  OffsetPath::Shake(duration, strength, vibrato, randomness, fadeOut), duration);
}
TweenPtr ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                       float randomness, bool fadeOut) {
    // Uses the same strength on each axis: 0.5 becomes (0.5, 0.5, 0.5). Duration and strength are
    // both floats in this overload, so a call that swaps them still compiles.
    return ShakePosition(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenPtr ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                       float randomness, bool fadeOut) {
    return Offset(transform, TransformChannel::Rotation,
                  OffsetPath::Shake(duration, strength, vibrato, randomness, fadeOut), duration);
}
TweenPtr ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                       float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenPtr ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                    float randomness, bool fadeOut) {
    return Offset(transform, TransformChannel::Scale,
                  OffsetPath::Shake(duration, strength, vibrato, randomness, fadeOut), duration);
}
TweenPtr ShakeScale(Transform& transform, float duration, float strength, int vibrato,
                    float randomness, bool fadeOut) {
    // The explicit glm::vec3 selects the other overload; passing the plain float would make this
    // function call itself.
    return ShakeScale(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

} // namespace engine::Tween
