#pragma once

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <type_traits>

namespace engine {

class Transform;

// How a rotation tween turns: Shortest takes the short way to the end rotation,
// ThroughAngles moves the Euler angles themselves (so 360 makes a full turn), and the Add
// modes add the angles as a turn about the world's axes or the object's own.
enum class RotateMode { Shortest, ThroughAngles, AddAboutWorldAxes, AddAboutOwnAxes };

// Factories for tweens. Each returns a tween that is already playing on game time, starting
// on the next tween step, with Ease::OutQuad unless said otherwise. Transform tweens target
// their transform: they stop silently when it is destroyed, and Kill(transform) finds them.
namespace Tween {

// Starts a tween made by hand (a TweenBase of one's own); the factories below call it.
TweenPtr Play(TweenPtr tween);

// Moves any value from what `getter` reads when the tween starts to `endValue`.
template <TweenValue T>
TweenPtr To(std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

// Calls `callback` once after `seconds`; by default on unscaled time. A callback that touches
// an object should name it as the owner: the call is then dropped if the owner goes first
// (a scene load destroys it, say) instead of reaching into freed memory.
TweenPtr DelayedCall(float seconds, TweenBase::Callback callback, bool ignoreTimeScale = true);
TweenPtr DelayedCall(const Object& owner, float seconds, TweenBase::Callback callback,
                     bool ignoreTimeScale = true);
SequencePtr Sequence();

// The tweens (sequences included, tweens nested in sequences not) whose target is `target`
// (or, for a game object, its transform).
int Kill(const Object& target, bool complete = false);
int Complete(const Object& target, bool withCallbacks = true);
bool IsTweening(const Object& target);
int KillAll(bool complete = false);

TweenPtr Move(Transform& transform, glm::vec3 to, float duration);
TweenPtr MoveX(Transform& transform, float to, float duration);
TweenPtr MoveY(Transform& transform, float to, float duration);
TweenPtr MoveZ(Transform& transform, float to, float duration);
TweenPtr LocalMove(Transform& transform, glm::vec3 to, float duration);
TweenPtr LocalMoveX(Transform& transform, float to, float duration);
TweenPtr LocalMoveY(Transform& transform, float to, float duration);
TweenPtr LocalMoveZ(Transform& transform, float to, float duration);

TweenPtr Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration,
                RotateMode mode = RotateMode::Shortest);
TweenPtr Rotate(Transform& transform, glm::quat to, float duration);
TweenPtr LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Shortest);
TweenPtr LocalRotate(Transform& transform, glm::quat to, float duration);

TweenPtr Scale(Transform& transform, glm::vec3 to, float duration);
TweenPtr Scale(Transform& transform, float to, float duration);

// Punches swing out by `punch` and back `vibrato` times a second, each swing back reaching
// `elasticity` (0 to 1) of the way past the start; they end exactly at the start. Rotation
// punches are in degrees.
TweenPtr PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
TweenPtr PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
TweenPtr PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// Shakes jump `vibrato` times a second by up to `strength` (per axis; a plain number shakes
// every axis), each jump turning away from the reverse of the last by up to `randomness`
// degrees (0 to 180); with `fadeOut` they calm down towards the end. They end exactly at the
// start. Rotation strengths are in degrees. The jumps are drawn from the global Random.
TweenPtr ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
TweenPtr ShakePosition(Transform& transform, float duration, float strength = 1.0f,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenPtr ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
TweenPtr ShakeRotation(Transform& transform, float duration, float strength = 90.0f,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenPtr ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
TweenPtr ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

} // namespace Tween

} // namespace engine
