#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <span>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

// Small numeric, vector, colour and random helpers shared by every part of the game. Angles
// are degrees; random numbers come from engine::Random, so a seed reproduces every draw.
class MF {
public:
    // Rounds to maxDecimalCount decimals (0..10), halves to the even neighbour.
    static float Truncate(float f, int maxDecimalCount);
    static float ShortFloat(float f) { return Truncate(f, 2); }
    // The remainder with the sign of raw; 0 when clampMax is 0.
    static int LoopInteger(int raw, int clampMax);
    static int LoopInc(int current, int length) { return current < length - 1 ? current + 1 : 0; }
    static bool isEven(int i) { return (i & 1) == 0; }
    // 1 for any non-zero argument, -1 for zero.
    static int GetSign(int i) { return i != 0 ? 1 : -1; }
    static bool IsBetween(float value, float min, float max) {
        return min <= value && value <= max;
    }

    static float Sin(float angle);
    static float Cos(float angle);
    // The sine moved into 0..1.
    static float SinShift(float angle) { return (Sin(angle) + 1.0f) * 0.5f; }
    // Brings angles above 180 down by one turn; nothing else is wrapped.
    static float NormalAngle(float raw) { return raw > 180.0f ? raw - 360.0f : raw; }
    static glm::vec3 NormalAngleV3(glm::vec3 raw);

    // Float ranges include both ends, integer ranges exclude max.
    static float RangeF(float mn, float mx);
    static int RangeI(int mn, int mx);
    static int Self(int count) { return RangeI(0, count); }
    static bool randomBool();
    static float randomSign() { return randomBool() ? 1.0f : -1.0f; }
    // Succeeds when a draw from 0..99 is below percent clamped to 0..99: never sure.
    static bool randomChance(int percent);
    static float DoubleRange(float f);
    static float RangeFloat(glm::vec2 range);
    static int RangeInt(glm::ivec2 range);
    // Distinct values from 0..length-1 in the order drawn, or ascending when sorted.
    static std::vector<int> RandomPopNumbers(int popCount, int length, bool sort);
    static std::vector<int> RandomPopNumbersExcl(int popCount, int length,
                                                 std::span<const int> excluded);
    static void AddRandomRangeToList(std::vector<int>& original, int count, int rangeTo);

    template <class T> static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    template <class T> static T QuadraticLerp(const T& a, const T& b, const T& c, float t) {
        return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
    }
    template <class T>
    static T CubicCurve(const T& a, const T& b, const T& c, const T& d, float t) {
        return Lerp(QuadraticLerp(a, b, c, t), QuadraticLerp(b, c, d, t), t);
    }
    template <class T> static T Median(const T& v0, const T& v1) { return (v0 + v1) / 2.0f; }

    // dir turned by angle degrees about the axis towards, taken in dir's own frame (world up).
    static glm::vec3 DirToRotatedDir(glm::vec3 dir, glm::vec3 towards, float angle);
    // The unit vector along v; zero for a vector too short to have a direction.
    static glm::vec3 Normalized(glm::vec3 v);
    static glm::vec3 Direction(glm::vec3 v0, glm::vec3 v1) { return Normalized(v0 - v1); }
    // Points on a flat sunflower spiral in the xz plane around center.
    static std::vector<glm::vec3> DistributePos(glm::vec3 center, int count, float radius);

    static glm::vec3 ChangeX(float x, glm::vec3 v) { return {x, v.y, v.z}; }
    static glm::vec3 ChangeY(float y, glm::vec3 v) { return {v.x, y, v.z}; }
    static glm::vec3 ChangeZ(float z, glm::vec3 v) { return {v.x, v.y, z}; }
    static glm::vec3 NullifyX(glm::vec3 v) { return ChangeX(0.0f, v); }
    static glm::vec3 NullifyY(glm::vec3 v) { return ChangeY(0.0f, v); }
    static glm::vec3 NullifyZ(glm::vec3 v) { return ChangeZ(0.0f, v); }
    static glm::vec2 V2XZ(glm::vec3 v) { return {v.x, v.z}; }
    static glm::vec2 V2XY(glm::vec3 v) { return {v.x, v.y}; }
    static glm::vec2 V2YZ(glm::vec3 v) { return {v.y, v.z}; }

    static glm::vec4 V4ChangeR(float r, glm::vec4 v) { return {r, v.y, v.z, v.w}; }
    static glm::vec4 V4ChangeG(float g, glm::vec4 v) { return {v.x, g, v.z, v.w}; }
    static glm::vec4 V4ChangeB(float b, glm::vec4 v) { return {v.x, v.y, b, v.w}; }
    static glm::vec4 V4ChangeA(float a, glm::vec4 v) { return {v.x, v.y, v.z, a}; }
    static glm::vec4 ColorAlpha(glm::vec4 color, float alpha) { return V4ChangeA(alpha, color); }
    // Replaces hue (which 0), saturation (1) or value (any other) with val, all in 0..1.
    // The result is opaque.
    static glm::vec4 ChangeHSV(glm::vec4 color, float val, int which);
    // "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" in hexadecimal; white when it is none of them.
    static glm::vec4 HexToColor(std::string_view text);

    // f in decimals, with at most count digits after the point.
    static std::string FloatSubstring(float f, int count);

    template <class T> static void Log(const T& value) { spdlog::info("(MFLog) {}", value); }

    static void ResetTransformValues(engine::Transform& transform);
    // A new empty object under parent (or at the root) at its local origin; null without a world.
    static engine::GameObject* EmptyObject(const std::string& name, engine::Transform* parent);
    // The present transform closest to from; the first element when none is nearer than 1000,
    // null for an empty list.
    static engine::Transform* Nearest(glm::vec3 from,
                                      std::span<const engine::Ref<engine::Transform>> transforms);
    static engine::Transform* Nearest(glm::vec3 from,
                                      std::span<engine::Transform* const> transforms);
    static engine::Transform* Nearest(const engine::Transform& from,
                                      std::span<const engine::Ref<engine::Transform>> transforms);
    static engine::Transform* Nearest(const engine::Transform& from,
                                      std::span<engine::Transform* const> transforms);

    // Not kinematic, gravity on, and the body's own collider enabled and solid. Null is skipped.
    static void MakeFullDynamic(engine::Rigidbody* rb);
    static void MakeKinematic(engine::Rigidbody* rb, bool kinematic);
    // Pushes each body away from center with an impulse of 0.75 to 1.25 times force.
    static void ApplyExplosion(std::span<engine::Rigidbody* const> rbs, glm::vec3 center,
                               float force);
    // Destroys every collider on g and below it, inactive ones included.
    static void ClearColliders(engine::GameObject& g);
    // Sizes the object's box collider (added if missing) around its own origin and the mesh
    // renderers on it and below it, measured in the object's unrotated, unscaled frame.
    // With skinMesh only the first skinned renderer counts; the engine has none yet, so the
    // box then holds the origin alone.
    static engine::BoxCollider* FitColliderToChildren(engine::GameObject& parentObject,
                                                      bool skinMesh);
    // A sphere without a collider: red for colour index 0, grey for any other; null without a
    // world.
    static engine::GameObject* DebugSphere(glm::vec3 position, float scale, int colorIndex);
};

} // namespace game
