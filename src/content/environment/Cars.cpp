/*
 * Builds the parked and moving vehicles out of boxes and tubes and registers them as static props.
 * ParkedCars and TrafficCars give the template names to choose from, and each name in them has to
 * match one registered in RegisterCars. The traffic vehicles are registered with FAR_PROP_CULL,
 * the parked ones without it.
 */
#include "content/environment/Environments.h"

namespace content::environment {

namespace {

constexpr glm::vec4 TYRE = Hex(0x24262b);
constexpr glm::vec4 GLASS = Hex(0x9fd3ec);
constexpr glm::vec4 LIGHT = Hex(0xfff1b0);

// A car facing +z, its wheels on y = 0.
std::vector<PropPart> Car(const glm::vec4 paint, const float length, const float cabinHeight) {
    // The parts are stacked by height: with a cabin of 0.6 the body spans 0.3 to 1.0, the glass
    // 1.0 to 1.6 and the roof 1.6 to 1.7. Cabin, roof and wheel positions scale with the length.
    std::vector<PropPart> parts = {
        Box({0, 0.65f, 0}, {1.8f, 0.7f, length}, paint),
        Box({0, 1.0f + cabinHeight / 2.0f, -0.2f}, {1.6f, cabinHeight, length * 0.5f}, GLASS),
        Box({0, 1.05f + cabinHeight, -0.2f}, {1.62f, 0.1f, length * 0.52f}, Shade(paint, 0.9f)),
        Box({0.55f, 0.75f, length / 2.0f}, {0.35f, 0.2f, 0.05f}, LIGHT),
        Box({-0.55f, 0.75f, length / 2.0f}, {0.35f, 0.2f, 0.05f}, LIGHT),
    };
    for (const float x : {-0.85f, 0.85f}) {
        for (const float z : {-length * 0.32f, length * 0.32f}) {
            // The tube is turned 90 degrees so that its axis lies across the car. At 0.7 across
            // and centred at 0.35, the wheel just touches y = 0.
            parts.push_back(Tube({x, 0.35f, z}, {0.7f, 0.25f, 0.7f}, TYRE, {0, 0, 90}));
        }
    }
    return parts;
}

std::vector<PropPart> Bus(const glm::vec4 paint) {
    // The glass is 2.45 wide against the body's 2.4, so it stands out slightly on both sides and
    // reads as a window band.
    std::vector<PropPart> parts = {
        Box({0, 1.5f, 0}, {2.4f, 2.4f, 9.0f}, paint),
        Box({0, 2.0f, 0}, {2.45f, 0.8f, 8.4f}, GLASS),
        Box({0, 2.75f, 0}, {2.3f, 0.1f, 8.8f}, Hex(0xf2f2f2)),
    };
    for (const float x : {-1.1f, 1.1f}) {
        for (const float z : {-3.0f, 3.0f}) {
            parts.push_back(Tube({x, 0.45f, z}, {0.9f, 0.3f, 0.9f}, TYRE, {0, 0, 90}));
        }
    }
    return parts;
}

std::vector<PropPart> Taxi() {
    std::vector<PropPart> parts = Car(Hex(0xffc61a), 4.0f, 0.6f);
    // The sign's underside is at 1.7, exactly the roof height of a car with a 0.6 cabin, so
    // another cabin height here means moving the sign.
    parts.push_back(Box({0, 1.8f, -0.2f}, {0.6f, 0.2f, 0.3f}, Hex(0x222222)));
    return parts;
}

} // namespace

const std::vector<std::string>& ParkedCars() {
    static const std::vector<std::string> cars = {"Parked Car Red", "Parked Car Blue",
                                                  "Parked Car White"};
    return cars;
}

const std::vector<std::string>& TrafficCars() {
    static const std::vector<std::string> cars = {"Traffic Car Green", "Traffic Bus",
                                                  "Traffic Taxi", "Traffic Car Silver"};
    return cars;
}

void RegisterCars() {
    RegisterAll({
        StaticProp("Parked Car Red", [] { return Car(Hex(0xe2413b), 4.2f, 0.6f); }),
        StaticProp("Parked Car Blue", [] { return Car(Hex(0x2f6fd6), 4.0f, 0.65f); }),
        StaticProp("Parked Car White", [] { return Car(Hex(0xf1f1ee), 4.4f, 0.55f); }),
        StaticProp(
            "Traffic Car Green", [] { return Car(Hex(0x2fae6b), 4.2f, 0.6f); }, FAR_PROP_CULL),
        StaticProp(
            "Traffic Bus", [] { return Bus(Hex(0xe8462e)); }, FAR_PROP_CULL),
        StaticProp("Traffic Taxi", Taxi, FAR_PROP_CULL),
        StaticProp(
            "Traffic Car Silver", [] { return Car(Hex(0xb9c0c8), 4.3f, 0.6f); }, FAR_PROP_CULL),
    });
}

} // namespace content::environment
