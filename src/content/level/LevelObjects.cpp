/*
 * Adds the objects a level needs and wires them together, without laying out the level itself. The
 * contact and gang hooks are installed first, then come the road, the surroundings, the finish and
 * the "Level" object with the generating scripts. Most of the work is handing over tuning values
 * and template names, which those scripts use to create things later. Components that refer to one
 * another are made in that order, the referenced one first.
 */
#include "content/level/LevelObjects.h"

#include "content/bonus/BonusTemplates.h"
#include "content/characters/CharacterClips.h"
#include "content/environment/BoxLevels.h"
#include "content/environment/EnvironmentObjects.h"
#include "content/finish/FinishLayouts.h"
#include "content/gang/GangTemplates.h"
#include "content/level/LevelTuning.h"
#include "content/player/BoxTemplate.h"
#include "content/player/PlayerTuning.h"
#include "content/street/HazardTemplates.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonus/BonusLevelScript.h"
#include "game/economy/IncrementalManager.h"
#include "game/finish/BonusScript.h"
#include "game/environment/LevelCreator.h"
#include "game/gang/GangHooks.h"
#include "game/level/LevelScript.h"
#include "game/level/NewObstaclesGenerationScript.h"
#include "game/level/RoadCreator.h"
#include "game/street/StreetContacts.h"
#include "game/street/StreetTemplates.h"

#include <memory>

namespace content {
namespace {

constexpr glm::vec4 ASPHALT{0.42f, 0.43f, 0.47f, 1.0f};
constexpr glm::vec4 CURB{0.93f, 0.93f, 0.95f, 1.0f};

void AddRoad(engine::World& world) {
    engine::GameObject* road = world.CreateGameObject("Road");
    road->tag = "Floor";
    // Only renderers are added here, with no mesh; the measurements go to the RoadCreator below.
    // The curbs are a separate child so that they can have their own material and still follow the
    // road.
    road->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Road", ASPHALT));
    engine::GameObject* curbs = world.CreateGameObject("Curbs", &road->transform());
    curbs->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Curb", CURB));
    auto* creator = road->AddComponent<game::RoadCreator>();
    creator->yMin = level::ROAD_Y_MIN;
    creator->yMax = level::ROAD_Y_MAX;
    creator->interval = level::ROAD_MARKER_INTERVAL;
    creator->startY = level::ROAD_START_Y;
    creator->plankLength = level::ROAD_PLANK_LENGTH;
    creator->bordBottom = level::CURB_BOTTOM;
    // One width and one height serve both sides, so the left and right curbs always start out
    // symmetrical.
    creator->bordWidthL = creator->bordWidthR = level::CURB_WIDTH;
    creator->bordHeightL = creator->bordHeightR = level::CURB_HEIGHT;
}

} // namespace

void AddLevelObjects(engine::World& world) {
    // Both installs come before any object is created, so the hooks are already in place when the
    // scripts begin to run.
    game::StreetContacts::Install();
    game::GangHooks::Install();
    AddRoad(world);
    environment::AddEnvironment(world);
    engine::GameObject* finish = world.CreateGameObject("Finish");
    auto* bonus = finish->AddComponent<game::BonusScript>();
    // Stores an address, not a value, so the fraction can be looked up when it is needed instead
    // of being frozen at the moment the scene is built.
    bonus->powerLevelFraction = &game::IncrementalManager::PowerLevelFraction;
    // Takes the bonus script by reference, so the component has to be on the finish object
    // already.
    content::finish::AddFinishLayouts(*finish, *bonus);
    bonus->joggingClips = characters::Clips().locomotion.joggings;
    auto* course = finish->AddComponent<game::BonusLevelScript>();
    course->coinPrefab = street::COIN_TEMPLATE;
    course->vasePrefab = street::VASE_TEMPLATE;
    course->bridgePrefab = bonus::RAIL_TEMPLATE;
    // The height comes from the same header as the rail template, which keeps the course and the
    // rails in step when it changes.
    course->railHeight = bonus::RAIL_HEIGHT;

    engine::GameObject* builder = world.CreateGameObject("Level");
    auto* barriers = builder->AddComponent<game::NewObstaclesGenerationScript>();
    barriers->boxesPrefab = street::BOXES_TEMPLATE;
    barriers->fencePrefab0 = street::FENCE_TEMPLATE_0;
    barriers->fencePrefab1 = street::FENCE_TEMPLATE_1;
    // Made before the LevelScript, which keeps a pointer to it. Both sit on the same object as the
    // barrier generator.
    auto* creator = builder->AddComponent<game::LevelCreator>();
    creator->BoxLevelsPrefab = environment::BoxLevels();
    auto* level = builder->AddComponent<game::LevelScript>();
    level->width = level::ROAD_WIDTH;
    level->finishType = level::FINISH_TYPE;
    level->levelCreator = creator;
    // These fields take template names, not finished objects. ALLY_TEMPLATE, for example, is the
    // string "GangAlly" under which RegisterGangTemplates stores its builder. Assigning a name
    // builds nothing, but the name must be registered before something is created from it.
    level->playerPrefab = player::PLAYER_TEMPLATE;
    level->pedestrianPrefab = game::PEDESTRIAN_TEMPLATE;
    level->copPrefab = game::COP_TEMPLATE;
    level->finalpedestrianPrefab = game::FINAL_PEDESTRIAN_TEMPLATE;
    level->bicyclePrefab = game::BICYCLE_TEMPLATE;
    level->sprintPSPrefab = game::SPRINT_PARTICLES_TEMPLATE;
    level->cutterPrefab = street::SAW_TEMPLATE;
    level->springGlovePrefab = street::SPRING_GLOVE_TEMPLATE;
    level->rampPrefab = street::RAMP_TEMPLATE;
    level->greenArrowPrefab = street::GREEN_ARROW_TEMPLATE;
    level->boosterPrefab = street::BOOSTER_TEMPLATE;
    level->crownPrefab = street::CROWN_TEMPLATE;
    level->hiddenBoxPrefab = player::BOX_TEMPLATE;
    level->KeyPrefab = street::KEY_TEMPLATE;
    level->allyPrefab = gang::ALLY_TEMPLATE;
    level->packageBoxPrefab = bonus::PACKAGE_BOX_TEMPLATE;
    // A second material in the same colour as the one in AddRoad. The unlit flag belongs to the
    // material, so sharing a single one would switch off lighting on the road's own curbs as well.
    level->bordUnlitMaterial = std::make_shared<engine::Material>("CurbUnlit", CURB);
    level->bordUnlitMaterial->unlit = true;
}

} // namespace content
