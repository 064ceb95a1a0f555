/*
 * Provides stateless helpers for numbers, random draws, colours, directions, transforms and
 * physics bodies. The colour calls run through the file-local converters, and the overloads of
 * Nearest share one search template. Random results draw from engine::Random, so each draw
 * advances the sequence that other users of it see. Helpers that create objects need a world,
 * either the parent's or the current one, and return null without it, so callers must check the
 * result.
 */
#include "game/core/MF.h"

#include "engine/core/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/mesh/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace game {

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float SPIRAL_ANGLE_STEP = 10.159911f;
constexpr float NEAREST_SEARCH_RADIUS = 1000.0f;
constexpr glm::vec4 DEBUG_RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 DEBUG_GREY{0.5f, 0.5f, 0.5f, 1.0f};

// Returns hue as a fraction of a turn, then saturation and value. The strongest channel picks the
// base sector and the other two shift the hue within it: (1, 0, 0.5) gives -0.5 / 6, which wraps
// to about 0.917.
glm::vec3 RGBToHSV(glm::vec3 rgb) {
    const float red = rgb.x;
    const float green = rgb.y;
    const float blue = rgb.z;
    const float value = std::max({red, green, blue});
    const float smallest = std::min({red, green, blue});
    const float spread = value - smallest;
    // Black and greys have no hue, and going on would divide by zero, so hue and saturation are
    // reported as 0.
    if (value == 0.0f || spread == 0.0f) {
        return {0.0f, 0.0f, value};
    }
    float hue = 0.0f;
    if (blue > green && blue > red) {
        hue = 4.0f + (red - green) / spread;
    } else if (green > red) {
        hue = 2.0f + (blue - red) / spread;
    } else {
        hue = (green - blue) / spread;
    }
    hue /= 6.0f;
    if (hue < 0.0f) {
        hue += 1.0f;
    }
    return {hue, spread / value, value};
}

glm::vec3 HSVToRGB(glm::vec3 hsv) {
    const float saturation = hsv.y;
    const float value = hsv.z;
    if (saturation == 0.0f) {
        return glm::vec3(value);
    }
    // Hue is a fraction of a turn: 1 is red again, as is -1.
    const float hue = hsv.x - std::floor(hsv.x);
    const float sector = hue * 6.0f;
    const int index = static_cast<int>(std::floor(sector));
    // The position inside the sector blends the one channel that changes there. Hue 0.25 at full
    // saturation and value gives sector 1.5, index 1 and within 0.5, so the result is (0.5, 1, 0).
    const float within = sector - static_cast<float>(index);
    const float low = value * (1.0f - saturation);
    const float falling = value * (1.0f - saturation * within);
    const float rising = value * (1.0f - saturation * (1.0f - within));
    switch (index) {
    case 0:
        return {value, rising, low};
    case 1:
        return {falling, value, low};
    case 2:
        return {low, value, rising};
    case 3:
        return {low, falling, value};
    case 4:
        return {rising, low, value};
    default:
        return {value, low, falling};
    }
}

// An empty result keeps an invalid character apart from the valid digit 0.
std::optional<int> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return std::nullopt;
}

// The channels of a hexadecimal colour, one or two digits each; none when it is not one.
std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    const size_t size = text.size();
    const bool shortForm = size == 3 || size == 4;
    const bool longForm = size == 6 || size == 8;
    if (!shortForm && !longForm) {
        return std::nullopt;
    }
    const size_t digitsPerChannel = shortForm ? 1 : 2;
    // Alpha starts at 1, so three or six digits, which carry no alpha, give an opaque colour.
    glm::vec4 color(1.0f);
    for (size_t channel = 0; channel < size / digitsPerChannel; ++channel) {
        int byte = 0;
        for (size_t digit = 0; digit < digitsPerChannel; ++digit) {
            const auto nibble = HexDigit(text[channel * digitsPerChannel + digit]);
            if (!nibble) {
                return std::nullopt;
            }
            // Builds the channel from its high digit down: "80" becomes 8 * 16 + 0 = 128, stored
            // as about 0.502.
            byte = byte * 16 + *nibble;
        }
        // One digit stands for itself repeated: "f" is "ff".
        color[static_cast<int>(channel)] =
            static_cast<float>(shortForm ? byte * 17 : byte) / 255.0f;
    }
    return color;
}

// The caller's name is used only in the log message; a null result tells the caller to give up
// creating its object.
engine::World* CurrentWorld(const char* caller) {
    if (!engine::World::HasCurrent()) {
        spdlog::error("{}: there is no world to create an object in", caller);
        return nullptr;
    }
    return &engine::World::Current();
}

// Finds the closest present transform nearer than the search radius. The getter turns an element
// into a pointer, which lets references and raw pointers share this code.
template <class Element, class Getter>
engine::Transform* NearestOf(glm::vec3 from, std::span<const Element> transforms,
                             Getter presentTransform) {
    if (transforms.empty()) {
        return nullptr;
    }
    // The first entry is the fallback: if no candidate is closer than 1000 units it is returned
    // whatever its distance, and it may be null.
    engine::Transform* nearest = presentTransform(transforms.front());
    float nearestDistance = NEAREST_SEARCH_RADIUS;
    for (const Element& element : transforms) {
        engine::Transform* const candidate = presentTransform(element);
        if (candidate == nullptr) {
            continue;
        }
        const float distance = glm::distance(from, candidate->position());
        // The strict comparison keeps the earlier entry when two are equally near.
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

// Rounds to the given number of decimals rather than cutting digits off: 1.239 with 2 is scaled to
// 123.9, rounded to 124 and returned as 1.24.
float MF::Truncate(float f, int maxDecimalCount) {
    // Ten decimals at most keep the scale within reach of the 64-bit integer; a negative count
    // acts as 0.
    const int decimals = std::clamp(maxDecimalCount, 0, 10);
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // The product stays a float, so a value like 2.675f rounds as the float 267.5 does.
    const float scaled = f * static_cast<float>(scale);
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const double rounded = std::nearbyint(static_cast<double>(scaled));
    return static_cast<float>(rounded / static_cast<double>(scale));
}

int MF::LoopInteger(int raw, int clampMax) {
    if (clampMax == 0) {
        spdlog::warn("MF::LoopInteger({}, 0): no remainder of a division by zero, using 0", raw);
        return 0;
    }
    // Every remainder of a division by -1 is 0; computing the lowest int's would overflow.
    if (clampMax == -1) {
        return 0;
    }
    // The remainder takes the sign of raw, so -7 with 5 gives -2, not 3.
    return raw % clampMax;
}

float MF::Sin(float angle) {
    return std::sin(angle * DEGREES_TO_RADIANS);
}

float MF::Cos(float angle) {
    return std::cos(angle * DEGREES_TO_RADIANS);
}

glm::vec3 MF::NormalAngleV3(glm::vec3 raw) {
    return {NormalAngle(raw.x), NormalAngle(raw.y), NormalAngle(raw.z)};
}

float MF::RangeF(float mn, float mx) {
    return engine::Random::Range(mn, mx);
}

// The upper bound is exclusive: RangeI(0, 3) draws 0, 1 or 2.
int MF::RangeI(int mn, int mx) {
    return engine::Random::Range(mn, mx);
}

bool MF::randomBool() {
    return engine::Random::Range(0, 2) == 0;
}

// Compares a draw from 0 to 99 with the percentage, so 30 succeeds on 0 to 29 and 0 or less never
// succeeds. The cap at 99 leaves one failing draw even for 100.
bool MF::randomChance(int percent) {
    return engine::Random::Range(0, 100) < std::clamp(percent, 0, 99);
}

float MF::DoubleRange(float f) {
    return ShortFloat(engine::Random::Range(-f, f));
}

float MF::RangeFloat(glm::vec2 range) {
    return ShortFloat(engine::Random::Range(range[0], range[1]));
}

int MF::RangeInt(glm::ivec2 range) {
    return engine::Random::Range(range[0], range[1]);
}

// The numbers come back in the order drawn unless sort is set; either way they are distinct and
// lie from 0 up to but not including length.
std::vector<int> MF::RandomPopNumbers(int popCount, int length, bool sort) {
    std::vector<int> popped = RandomPopNumbersExcl(popCount, length, {});
    if (sort) {
        std::sort(popped.begin(), popped.end());
    }
    return popped;
}

// Draws without repeats by removing each pick from a pool of the allowed values. With length 5 and
// 1 and 3 excluded the pool is 0, 2, 4, so asking for four returns just those three in random
// order.
std::vector<int> MF::RandomPopNumbersExcl(int popCount, int length, std::span<const int> excluded) {
    std::vector<int> pool;
    for (int value = 0; value < length; ++value) {
        if (std::find(excluded.begin(), excluded.end(), value) == excluded.end()) {
            pool.push_back(value);
        }
    }
    // Limits the draws to what the pool holds, since drawing from an empty pool would have no
    // valid index.
    const int count = std::clamp(popCount, 0, static_cast<int>(pool.size()));
    std::vector<int> popped;
    popped.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        popped.push_back(pool[static_cast<size_t>(index)]);
        // Erasing the pick prevents a repeat and shrinks the range of the next draw.
        pool.erase(pool.begin() + index);
    }
    return popped;
}

// The added numbers are distinct among themselves, but they are not checked against those already
// in the list.
void MF::AddRandomRangeToList(std::vector<int>& original, int count, int rangeTo) {
    const std::vector<int> added = RandomPopNumbers(count, rangeTo, false);
    original.insert(original.end(), added.begin(), added.end());
}

// Turns dir by an angle in degrees about an axis given in dir's own frame, and returns a direction
// of unit length. With dir (0, 0, 1), towards (0, 1, 0) and angle 90 the result is (1, 0, 0).
glm::vec3 MF::DirToRotatedDir(glm::vec3 dir, glm::vec3 towards, float angle) {
    const glm::vec3 axis = Normalized(towards);
    // The rotation needs a unit axis; Normalized returns exactly zero for one too short to use,
    // and the identity then leaves the direction unturned.
    const glm::quat turn = axis == glm::vec3(0.0f)
                               ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                               : glm::angleAxis(angle * DEGREES_TO_RADIANS, axis);
    // The product applies from right to left: forward is turned first, then carried into the frame
    // that looks along dir. Swapping the two rotations would make the axis a world one.
    return engine::LookRotation(dir, glm::vec3(0.0f, 1.0f, 0.0f)) * turn *
           glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 MF::Normalized(glm::vec3 v) {
    const float length = glm::length(v);
    // Vectors at or below this length become zero instead of being divided by almost nothing.
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// Places points on a flat spiral at the height of center, the first on center itself and the last
// at radius.
std::vector<glm::vec3> MF::DistributePos(glm::vec3 center, int count, float radius) {
    if (count <= 0) {
        return {};
    }
    // A single point is handled apart because count - 1 would be a zero divisor below.
    if (count == 1) {
        return {center};
    }
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The square root spaces the points evenly by area instead of crowding the middle. For
        // five points and radius 2, point 1 lies at sqrt(0.25) * 2 = 1 and point 4 at 2.
        const float distance =
            std::sqrt(static_cast<float>(i) / static_cast<float>(count - 1)) * radius;
        // This step is already in radians, so it goes to cos and sin without conversion.
        const float angle = static_cast<float>(i) * SPIRAL_ANGLE_STEP;
        points.push_back(center + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * distance);
    }
    return points;
}

// Replaces one component: 0 is hue, 1 is saturation and anything else is value. The input alpha is
// dropped and the result is opaque. A grey has hue 0, so raising its saturation turns it red:
// (0.5, 0.5, 0.5) with saturation 1 becomes (0.5, 0, 0).
glm::vec4 MF::ChangeHSV(glm::vec4 color, float val, int which) {
    glm::vec3 hsv = RGBToHSV(glm::vec3(color));
    const int component = which == 0 || which == 1 ? which : 2;
    hsv[component] = val;
    return glm::vec4(HSVToRGB(hsv), 1.0f);
}

// Expects the digits without a leading "#"; with one, the text fails to parse and yields white.
glm::vec4 MF::HexToColor(std::string_view text) {
    if (const auto color = ParseHexColor(text)) {
        return *color;
    }
    spdlog::warn("MF::HexToColor: \"#{}\" is not a colour, using white", text);
    return glm::vec4(1.0f);
}

// Cuts the text after count decimals without rounding, so "2.789" with 2 gives "2.78".
std::string MF::FloatSubstring(float f, int count) {
    std::string text = engine::FixedFloatText(f);
    const size_t point = text.find('.');
    if (point == std::string::npos) {
        return text;
    }
    const size_t kept = static_cast<size_t>(std::max(count, 0));
    // With no decimals the point goes too; a count beyond the end of the text simply keeps all of
    // it.
    return kept == 0 ? text.substr(0, point) : text.substr(0, point + 1 + kept);
}

// The local position is left as it was.
void MF::ResetTransformValues(engine::Transform& transform) {
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// A parent's own world takes precedence over the current one, so the child is created in the same
// world as its parent.
engine::GameObject* MF::EmptyObject(const std::string& name, engine::Transform* parent) {
    engine::World* const world =
        parent != nullptr ? &parent->gameObject().world() : CurrentWorld("MF::EmptyObject");
    if (world == nullptr) {
        return nullptr;
    }
    engine::GameObject* const created = world->CreateGameObject(name, parent);
    engine::Transform& transform = created->transform();
    // Local values are written, so under a parent the new object coincides with it.
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    return created;
}

engine::Transform* MF::Nearest(glm::vec3 from,
                               std::span<const engine::Ref<engine::Transform>> transforms) {
    // An empty reference yields null here, and the search passes over it.
    return NearestOf(from, transforms,
                     [](const engine::Ref<engine::Transform>& ref) { return ref.Get(); });
}

engine::Transform* MF::Nearest(glm::vec3 from, std::span<engine::Transform* const> transforms) {
    return NearestOf(from, transforms, [](engine::Transform* transform) { return transform; });
}

engine::Transform* MF::Nearest(const engine::Transform& from,
                               std::span<const engine::Ref<engine::Transform>> transforms) {
    return Nearest(from.position(), transforms);
}

engine::Transform* MF::Nearest(const engine::Transform& from,
                               std::span<engine::Transform* const> transforms) {
    return Nearest(from.position(), transforms);
}

// Hands the body over to the simulation: forces and gravity move it, and its collider becomes
// solid. Only the one collider that GetComponent returns is switched.
void MF::MakeFullDynamic(engine::Rigidbody* rb) {
    if (rb == nullptr) {
        return;
    }
    rb->SetKinematic(false);
    rb->SetUseGravity(true);
    if (auto* const collider = rb->GetComponent<engine::Collider>()) {
        collider->SetEnabled(true);
        collider->SetTrigger(false);
    }
}

// Gravity is kept opposite to the kinematic flag; unlike MakeFullDynamic, this leaves the collider
// alone.
void MF::MakeKinematic(engine::Rigidbody* rb, bool kinematic) {
    if (rb == nullptr) {
        return;
    }
    rb->SetKinematic(kinematic);
    rb->SetUseGravity(!kinematic);
}

void MF::ApplyExplosion(std::span<engine::Rigidbody* const> rbs, glm::vec3 center, float force) {
    for (engine::Rigidbody* const rb : rbs) {
        if (rb == nullptr) {
            continue;
        }
        const glm::vec3 away = Direction(rb->transform().position(), center);
        // Each body gets its own draw within a quarter of force either way, so force 10 gives 7.5
        // to 12.5. The draw does not depend on distance from the center.
        const float strength = engine::Random::Range(0.75f * force, 1.25f * force);
        rb->AddForce(away * strength, engine::ForceMode::Impulse);
    }
}

void MF::ClearColliders(engine::GameObject& g) {
    for (engine::Collider* const collider : g.GetComponentsInChildren<engine::Collider>(true)) {
        g.world().Destroy(collider);
    }
}

// Sizes a box collider on the parent to enclose the renderers beneath it, and returns that
// collider.
engine::BoxCollider* MF::FitColliderToChildren(engine::GameObject& parentObject, bool skinMesh) {
    engine::Transform& transform = parentObject.transform();
    // The pose is saved and neutralised so that the bounds, measured with the object at the
    // origin, can serve as the collider's local center and size.
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    const glm::vec3 scale = transform.localScale();
    transform.SetPosition(glm::vec3(0.0f));
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));

    // An existing box is reused, so repeated calls refit it instead of adding more.
    engine::BoxCollider* collider = parentObject.GetComponent<engine::BoxCollider>();
    if (collider == nullptr) {
        collider = parentObject.AddComponent<engine::BoxCollider>();
    }
    // The box starts out holding the origin and grows from there, so the origin stays inside the
    // fit.
    engine::Bounds box;
    if (skinMesh) {
        spdlog::warn("MF::FitColliderToChildren({}): no skinned renderer to fit, the box holds "
                     "the origin alone",
                     parentObject.name);
    } else {
        for (const engine::MeshRenderer* const renderer :
             parentObject.GetComponentsInChildren<engine::MeshRenderer>()) {
            box.Encapsulate(renderer->bounds());
        }
    }
    collider->SetCenter(box.center);
    collider->SetSize(box.size());

    // The saved pose must be put back on every path; a return added above this point would leave
    // the object at the origin.
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(scale);
    return collider;
}

// Marks a position with a new sphere, red for index 0 and grey for any other; the caller receives
// the object and can remove it.
engine::GameObject* MF::DebugSphere(glm::vec3 position, float scale, int colorIndex) {
    engine::World* const world = CurrentWorld("MF::DebugSphere");
    if (world == nullptr) {
        return nullptr;
    }
    engine::GameObject* const sphere = world->CreateGameObject("DebugSphere");
    sphere->transform().SetPosition(position);
    sphere->transform().SetLocalScale(glm::vec3(scale));
    sphere->AddComponent<engine::MeshFilter>(engine::Primitives::Sphere());
    // Each sphere gets a material of its own, so changing one marker's colour later does not
    // affect the rest.
    sphere->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(
        "DebugSphere", colorIndex == 0 ? DEBUG_RED : DEBUG_GREY));
    return sphere;
}

} // namespace game
