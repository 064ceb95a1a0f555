/*
 * Keeps sparse keys for each bone and turns a time into rotations and offsets by cubic
 * interpolation. A key setter checks the bone, maps the time into the clip, inserts the key in
 * time order and rebuilds that track's tangents, so the track can be evaluated after each key.
 * Sampling maps its time by the same rule, finds the two keys around it and blends them; a looping
 * clip also blends from its last key to its first. Rotations are held as (x, y, z, w) vectors to
 * share this code with offsets, and are normalized on the way out.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// In seconds. Keys this close count as one key, and spans this short are never divided by.
constexpr float SAME_KEY_TIME = 1e-5f;

glm::vec4 ToVector(glm::quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// A blend of unit quaternions is generally not of unit length, so it is normalized here. One that
// has almost cancelled out has no direction left and becomes the identity.
glm::quat ToRotation(glm::vec4 value) {
    const float length = glm::length(value);
    if (length < 1e-6f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    value /= length;
    return glm::quat(value.w, value.x, value.y, value.z);
}

// Quaternions q and -q are one rotation; neighbours must share a hemisphere to blend the
// short way round.
glm::vec4 Near(glm::vec4 value, glm::vec4 reference) {
    return glm::dot(value, reference) < 0.0f ? -value : value;
}
// An offset has just one form, so this overload returns it unchanged and lets the templates treat
// both track types alike.
glm::vec3 Near(glm::vec3 value, glm::vec3 /*reference*/) {
    return value;
}

// Tangents are slopes per second, and `span` scales them to the 0..1 range of `u`. The curve gives
// p0 at u = 0 and p1 at u = 1; between 0 and 1 with zero tangents, u = 0.25 gives about 0.156, the
// slow start of an ease.
template <class Value> Value Hermite(Value p0, Value m0, Value p1, Value m1, float span, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    return p0 * h00 + m0 * (h10 * span) + p1 * h01 + m1 * (h11 * span);
}

} // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // Wrapping takes the remainder by length_, and the animator divides by it, so it must stay
    // above zero.
    if (!std::isfinite(length_) || length_ < MIN_LENGTH) {
        spdlog::error("clip '{}' has length {}; using {} s", name_, length, MIN_LENGTH);
        length_ = MIN_LENGTH;
    }
}

// The bound is what a BoneMask can hold, not the bone count of a particular skeleton, which the
// clip doesn't know.
bool AnimationClip::ValidBone(int bone) const {
    if (bone >= 0 && bone < BoneMask::MAX_BONES) {
        return true;
    }
    spdlog::error("clip '{}' keys bone {}, outside any skeleton; key ignored", name_, bone);
    return false;
}

float AnimationClip::KeyTime(float seconds) const {
    if (!std::isfinite(seconds)) {
        spdlog::error("clip '{}' got a key at time {}; placed at 0", name_, seconds);
        return 0.0f;
    }
    return ClipTime(seconds);
}

// With a length of 2, a loop maps 5 to 1 and -0.5 to 1.5, while a one-shot clamps them to 2 and 0.
// A loop also maps 2 itself to 0, so a key set at exactly the length lands on the key at 0 and
// replaces it.
float AnimationClip::ClipTime(float seconds) const {
    if (!std::isfinite(seconds)) {
        return 0.0f;
    }
    if (loop_) {
        const float wrapped = std::fmod(seconds, length_);
        return wrapped < 0.0f ? wrapped + length_ : wrapped;
    }
    return std::clamp(seconds, 0.0f, length_);
}

// Adds an empty track when the bone has none. The reference holds only until `tracks` grows again,
// so use it at once.
template <class Value>
AnimationClip::Track<Value>& AnimationClip::TrackFor(std::vector<Track<Value>>& tracks, int bone) {
    for (Track<Value>& track : tracks) {
        if (track.bone == bone) {
            return track;
        }
    }
    tracks.push_back(Track<Value>{.bone = bone});
    return tracks.back();
}

template <class Value> void AnimationClip::SetKey(Track<Value>& track, float seconds, Value value) {
    const float time = KeyTime(seconds);
    // The search starts a tolerance early to catch a key just before `time` too: with a key at
    // 0.5, a new one at 0.500005 finds and replaces it.
    const auto at = std::lower_bound(track.times.begin(), track.times.end(), time - SAME_KEY_TIME);
    const auto index = static_cast<size_t>(at - track.times.begin());
    if (at != track.times.end() && std::abs(*at - time) <= SAME_KEY_TIME) {
        track.values[index] = value;
    } else {
        track.times.insert(at, time);
        track.values.insert(track.values.begin() + static_cast<std::ptrdiff_t>(index), value);
    }
    // A new key changes the slopes of its neighbours and may flip the signs of later rotations, so
    // the whole track is redone.
    Rebuild(track);
}

template <class Value> void AnimationClip::Rebuild(Track<Value>& track) const {
    const size_t count = track.values.size();
    // Runs in order, because each rotation is compared with a predecessor whose sign is already
    // settled.
    for (size_t i = 1; i < count; ++i) {
        track.values[i] = Near(track.values[i], track.values[i - 1]);
    }
    track.tangents.assign(count, Value(0.0f));
    if (count < 2) {
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == count;
        if (!loop_ && (first || last)) {
            continue; // one-shots ease into their first and out of their last key
        }
        const size_t previous = first ? count - 1 : i - 1;
        const size_t next = last ? 0 : i + 1;
        // A loop's end keys take their missing neighbour from the other end, shifted by one
        // length. With length 1 and keys at 0.1, 0.5 and 0.9, the first key sees its previous one
        // at -0.1 and gets a span of 0.6.
        const float previousTime = track.times[previous] - (first ? length_ : 0.0f);
        const float nextTime = track.times[next] + (last ? length_ : 0.0f);
        const float span = nextTime - previousTime;
        if (span <= SAME_KEY_TIME) {
            continue;
        }
        const Value before = Near(track.values[previous], track.values[i]);
        const Value after = Near(track.values[next], track.values[i]);
        track.tangents[i] = (after - before) / span;
    }
}

// Needs a track with at least one key and a time already mapped by ClipTime.
template <class Value> Value AnimationClip::Evaluate(const Track<Value>& track, float time) const {
    const size_t count = track.times.size();
    if (count == 1) {
        return track.values[0];
    }
    size_t from = 0;
    size_t to = 0;
    float fromTime = 0.0f;
    float toTime = 0.0f;
    // Finds the first key strictly after `time`, so a time exactly on a key starts a segment there
    // with u = 0.
    const auto after = std::upper_bound(track.times.begin(), track.times.end(), time);
    if (after == track.times.begin()) {
        if (!loop_) {
            return track.values.front();
        }
        // Before the first key of a loop, the segment began in the previous pass: with length 1
        // and keys at 0.1 and 0.9, time 0.05 lies between -0.1 and 0.1, at u = 0.75.
        from = count - 1;
        to = 0;
        fromTime = track.times[from] - length_;
        toTime = track.times[to];
    } else if (after == track.times.end()) {
        if (!loop_) {
            return track.values.back();
        }
        from = count - 1;
        to = 0;
        fromTime = track.times[from];
        toTime = track.times[to] + length_;
    } else {
        to = static_cast<size_t>(after - track.times.begin());
        from = to - 1;
        fromTime = track.times[from];
        toTime = track.times[to];
    }
    const float span = toTime - fromTime;
    if (span <= SAME_KEY_TIME) {
        return track.values[to];
    }
    const Value p0 = track.values[from];
    Value p1 = track.values[to];
    Value m1 = track.tangents[to];
    // Value and tangent flip together, since a negated curve is the same motion but a half-negated
    // one isn't. Offsets pass Near unchanged and aren't flipped.
    if (Near(p1, p0) != p1) {
        p1 = -p1; // the wrap from the last key to the first may cross hemispheres
        m1 = -m1;
    }
    return Hermite(p0, track.tangents[from], p1, m1, span, (time - fromTime) / span);
}

void AnimationClip::SetRotationKey(int bone, float seconds, glm::quat rotation) {
    if (!ValidBone(bone)) {
        return;
    }
    const float length = glm::length(ToVector(rotation));
    if (!std::isfinite(length) || length < 1e-6f) {
        spdlog::error("clip '{}' bone {} got a rotation key that is no rotation; key ignored",
                      name_, bone);
        return;
    }
    // Stored at unit length, so that keys weigh equally in a blend. The mask below must follow the
    // tracks, as Sample uses it to tell which bones have keys.
    SetKey(TrackFor(rotations_, bone), seconds, ToVector(rotation) / length);
    rotated_ = rotated_.With(bone);
}

void AnimationClip::SetEulerKey(int bone, float seconds, glm::vec3 degrees) {
    SetRotationKey(bone, seconds, EulerToQuat(degrees));
}

void AnimationClip::SetOffsetKey(int bone, float seconds, glm::vec3 offset) {
    if (!ValidBone(bone)) {
        return;
    }
    SetKey(TrackFor(offsets_, bone), seconds, offset);
    offset_ = offset_.With(bone);
}

void AnimationClip::AddEvent(float normalizedTime, std::string name) {
    if (!std::isfinite(normalizedTime)) {
        spdlog::error("clip '{}' event '{}' has time {}; placed at 0", name_, name, normalizedTime);
        normalizedTime = 0.0f;
    }
    const AnimationEvent event{std::clamp(normalizedTime, 0.0f, 1.0f), std::move(name)};
    // Events stay sorted by time, and those at equal times keep the order they were added in.
    const auto at = std::upper_bound(
        events_.begin(), events_.end(), event.normalizedTime,
        [](float time, const AnimationEvent& other) { return time < other.normalizedTime; });
    events_.insert(at, event);
}

void AnimationClip::Sample(float seconds, BoneMask mask, Pose& pose) const {
    const float time = ClipTime(seconds);
    const BoneMask bones = mask & BoneMask::FirstBones(pose.boneCount());
    for (int bone = 0; bone < pose.boneCount(); ++bone) {
        if (!bones.Contains(bone)) {
            continue;
        }
        const auto at = static_cast<size_t>(bone);
        // A bone may have keys for only one of the two channels; the other is set to rest here so
        // nothing stale stays in the pose.
        if (!rotated_.Contains(bone)) {
            pose.rotations[at] = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        }
        if (!offset_.Contains(bone)) {
            pose.offsets[at] = glm::vec3(0.0f);
        }
    }
    for (const RotationTrack& track : rotations_) {
        if (bones.Contains(track.bone)) {
            pose.rotations[static_cast<size_t>(track.bone)] = ToRotation(Evaluate(track, time));
        }
    }
    for (const OffsetTrack& track : offsets_) {
        if (bones.Contains(track.bone)) {
            pose.offsets[static_cast<size_t>(track.bone)] = Evaluate(track, time);
        }
    }
}

glm::quat AnimationClip::RotationAt(int bone, float seconds) const {
    for (const RotationTrack& track : rotations_) {
        if (track.bone == bone) {
            return ToRotation(Evaluate(track, ClipTime(seconds)));
        }
    }
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::vec3 AnimationClip::OffsetAt(int bone, float seconds) const {
    for (const OffsetTrack& track : offsets_) {
        if (track.bone == bone) {
            return Evaluate(track, ClipTime(seconds));
        }
    }
    return glm::vec3(0.0f);
}

// Goes through the public setters, so the copy gets its own tangents, signs and bone masks. A 30
// degree turn about y on one bone becomes -30 on its mirror, and an offset of (2, 1, 0) becomes
// (-2, 1, 0).
AnimationClip AnimationClip::Mirrored(std::string name, const Skeleton& skeleton) const {
    AnimationClip mirrored(std::move(name), length_, loop_);
    for (const RotationTrack& track : rotations_) {
        const int bone = skeleton.MirrorOf(track.bone);
        for (size_t i = 0; i < track.times.size(); ++i) {
            // Reflecting across the x = 0 plane keeps a rotation's x part and flips y and z.
            const glm::vec4 value = track.values[i];
            mirrored.SetRotationKey(bone, track.times[i],
                                    glm::quat(value.w, value.x, -value.y, -value.z));
        }
    }
    for (const OffsetTrack& track : offsets_) {
        const int bone = skeleton.MirrorOf(track.bone);
        for (size_t i = 0; i < track.times.size(); ++i) {
            const glm::vec3 value = track.values[i];
            mirrored.SetOffsetKey(bone, track.times[i], {-value.x, value.y, value.z});
        }
    }
    for (const AnimationEvent& event : events_) {
        mirrored.AddEvent(event.normalizedTime, event.name);
    }
    return mirrored;
}

} // namespace engine
