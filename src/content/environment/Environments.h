#pragma once

#include "content/environment/PropTemplates.h"
#include "game/environment/EnvLook.h"

namespace game {
class EnvScript;
struct Environmental;
} // namespace game

namespace content::environment {

// One place the street runs through: its base, its sky and the layers it fills.
struct Place {
    const char* base;
    game::EnvLook look;
    void (*registerTemplates)();
    void (*fillLayers)(game::EnvScript&);
};

// In environment order: city, mountains, suburb, dock, rooftops, forest, Japanese town, winter,
// beach, road street.
const std::vector<Place>& Places();

// The road tints the environments choose from.
const std::vector<glm::vec4>& FloorColours();

// The cars of the suburb's garages and of the road street's traffic.
const std::vector<std::string>& ParkedCars();
const std::vector<std::string>& TrafficCars();
void RegisterCars();

// The ground every base stands on: a slab each side of the road, its top at `top`, from the
// road's edge out to `outer`, running the whole level and beyond.
PropPart GroundSlab(float side, float inner, float outer, float top, glm::vec4 color,
                    float thickness = 1.0f);
// A template placed inside a base, at a world position (bases stand at the origin).
struct BasePiece {
    std::string prefab;
    glm::vec3 position{0.0f};
};
// A base template: merged, never culled, casting no shadow, with its moving pieces.
engine::Template Base(std::string name, std::function<std::vector<PropPart>()> parts,
                      std::vector<BasePiece> pieces = {});
// Copies of `prefabs` (taken in turn) every `step` along the whole level at x and y, so that
// long rows of base scenery are culled piece by piece instead of always drawn as one.
std::vector<BasePiece> Along(const std::vector<std::string>& prefabs, float x, float y, float step,
                             float firstZ = -60.0f);
// A layer of candidates with its placement values.
game::Environmental Layer(std::vector<std::string> prefabs, int side, float interval, float jitter,
                          float minX, float maxX, int rotationType, float y = 0.0f,
                          float shiftY = 0.0f, float firstZ = 0.0f);
// A flock of birds drifting ahead with the player, for a base.
engine::Template Flock(std::string name, glm::vec4 color, glm::vec3 velocity);

Place CityPlace();
Place MountainsPlace();
Place SuburbPlace();
Place DockPlace();
Place RooftopsPlace();
Place ForestPlace();
Place JapanPlace();
Place WinterPlace();
Place BeachPlace();
Place RoadStreetPlace();

} // namespace content::environment
