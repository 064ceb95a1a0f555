#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/BoneMask.h"
#include "engine/anim/Pose.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// Keyframed bone rotations and position offsets over a skeleton's bones (by index), played
// smoothly through the keys. A looping clip wraps its keys around its length; a one-shot
// clip eases in and out of its first and last keys and holds them outside its length.
class AnimationClip {
public:
    static constexpr float MIN_LENGTH = 0.01f;

    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // Keys are relative to the bone's rest: a rotation after it, an offset added to it. A key
    // at a time that already has one replaces it.
    void SetRotationKey(int bone, float seconds, glm::quat rotation);
    void SetEulerKey(int bone, float seconds, glm::vec3 degrees);
    void SetOffsetKey(int bone, float seconds, glm::vec3 offset);
    void AddEvent(float normalizedTime, std::string name);

    const std::vector<AnimationEvent>& events() const { return events_; }
    BoneMask animatedBones() const { return rotated_ | offset_; }

    // Writes the masked bones of `pose` at `seconds`; masked bones without keys take the rest.
    void Sample(float seconds, BoneMask mask, Pose& pose) const;
    glm::quat RotationAt(int bone, float seconds) const;
    glm::vec3 OffsetAt(int bone, float seconds) const;

    // The same motion on the other side of the body: bones swap with their mirrors and the
    // motion reflects across the body's centre plane.
    AnimationClip Mirrored(std::string name, const Skeleton& skeleton) const;

private:
    template <class Value> struct Track {
        int bone = 0;
        std::vector<float> times;
        std::vector<Value> values;
        std::vector<Value> tangents;
    };
    using RotationTrack = Track<glm::vec4>;
    using OffsetTrack = Track<glm::vec3>;

    float ClipTime(float seconds) const;
    float KeyTime(float seconds) const;
    template <class Value>
    static Track<Value>& TrackFor(std::vector<Track<Value>>& tracks, int bone);
    template <class Value> void SetKey(Track<Value>& track, float seconds, Value value);
    template <class Value> void Rebuild(Track<Value>& track) const;
    template <class Value> Value Evaluate(const Track<Value>& track, float time) const;
    bool ValidBone(int bone) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<RotationTrack> rotations_;
    std::vector<OffsetTrack> offsets_;
    BoneMask rotated_;
    BoneMask offset_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
