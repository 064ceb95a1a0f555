/*
 * Keeps the hand-laid hiding-box levels as tables and turns them into templates. Layouts is the
 * single source: BoxLevels copies each layout's name, level index and size for the level creator,
 * and RegisterBoxLevelTemplates registers a builder under the same name. When such a template is
 * built, Build walks the spots and instantiates each piece as a child of the level's root. People,
 * dogs and saws then get an initializer component that carries their settings, while boxes are
 * used as they come.
 */
#include "content/environment/BoxLevels.h"

#include "content/dog/DogTemplate.h"
#include "content/player/BoxTemplate.h"
#include "content/street/HazardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/dog/DogInitializer.h"
#include "game/dog/DogScript.h"
#include "game/environment/CutterInitializer.h"
#include "game/environment/DoRandomXPos.h"
#include "game/level/ObstacleTuning.h"
#include "game/level/PedsInitializer.h"
#include "game/street/CutterScript.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetTemplates.h"

namespace content::environment {

namespace {

// Build has one case for each value and no default, so a piece added here without a case there
// would be left out without any message.
enum class Piece { Walker, Idler, OwnerWithDog, Saw, SlidingSaw, Box };

// One piece of a layout, at x across the road and z from the layout's start.
struct Spot {
    Piece piece;
    float x;
    float z;
    // Saws: the blade's size; walkers: their direction along the road.
    float value = 1.0f;
};

// Spots have to fit within the size. In the present tables the last spot leaves 16 to 20 units
// free before the end, for example z 134 in a level of 150.
struct Layout {
    const char* name;
    int level;
    float size;
    std::vector<Spot> spots;
};

const std::vector<Layout>& Layouts() {
    using enum Piece;
    // Rows read piece, x, z and value, so {Saw, -2.2f, 42, 2.2f} is a saw of size 2.2 at x -2.2,
    // 42 along the level. Rows without a fourth number keep the default of 1. The table is static
    // because the registered builders hold references into it.
    static const std::vector<Layout> layouts = {
        {"Box Level Dog Walk",
         3,
         150.0f,
         {{Idler, -2.5f, 8},
          {Idler, 2.0f, 10},
          {OwnerWithDog, -1.5f, 22, 1},
          {Walker, 2.5f, 26, -1},
          {Saw, -2.2f, 42, 2.2f},
          {Saw, 2.2f, 42, 2.2f},
          {Box, 0.0f, 50},
          {OwnerWithDog, 1.0f, 68, 1},
          {Idler, -3.0f, 72},
          {Walker, 0.0f, 80, -1},
          {SlidingSaw, 0.0f, 100, 1.6f},
          {Idler, 2.5f, 118},
          {OwnerWithDog, -2.0f, 124, -1},
          {Idler, 0.5f, 134}}},
        {"Box Level Saw Alley",
         7,
         170.0f,
         {{Idler, 0.0f, 8},
          {Walker, -2.0f, 14, 1},
          {Walker, 2.0f, 16, 1},
          {SlidingSaw, 0.0f, 34, 1.4f},
          {OwnerWithDog, 2.5f, 48, 1},
          {Idler, -2.5f, 50},
          {Saw, 0.0f, 66, 2.6f},
          {Box, -2.6f, 74},
          {Idler, 2.6f, 82},
          {OwnerWithDog, -1.0f, 92, -1},
          {SlidingSaw, 0.0f, 112, 1.8f},
          {Walker, 1.5f, 128, -1},
          {Idler, -1.5f, 134},
          {OwnerWithDog, 0.0f, 150, 1}}},
        {"Box Level Park",
         11,
         160.0f,
         {{OwnerWithDog, -2.0f, 10, 1},
          {OwnerWithDog, 2.0f, 18, 1},
          {Idler, 0.0f, 24},
          {Saw, -2.5f, 40, 2.0f},
          {Saw, 0.0f, 46, 2.0f},
          {Saw, 2.5f, 52, 2.0f},
          {Box, 0.0f, 60},
          {Walker, -2.5f, 76, -1},
          {Walker, 2.5f, 78, -1},
          {OwnerWithDog, 0.0f, 90, 1},
          {SlidingSaw, 0.0f, 108, 1.5f},
          {Idler, -2.0f, 124},
          {Idler, 2.0f, 126},
          {OwnerWithDog, 1.0f, 140, -1}}},
        {"Box Level Crossing",
         19,
         180.0f,
         {{Walker, -3.0f, 8, 1},
          {Walker, 3.0f, 8, 1},
          {Idler, 0.0f, 16},
          {SlidingSaw, 0.0f, 32, 1.4f},
          {SlidingSaw, 0.0f, 40, 1.4f},
          {Box, 2.5f, 48},
          {OwnerWithDog, -2.0f, 62, 1},
          {Idler, 1.5f, 66},
          {Saw, 0.0f, 84, 3.0f},
          {OwnerWithDog, 2.5f, 100, -1},
          {Walker, -1.0f, 110, -1},
          {Saw, -2.4f, 128, 2.2f},
          {Saw, 2.4f, 128, 2.2f},
          {Idler, 0.0f, 146},
          {OwnerWithDog, -1.5f, 160, 1}}},
    };
    return layouts;
}

game::PedestrianScript* AddPedestrian(engine::GameObject& root, const glm::vec3 at,
                                      const int behaviour, const float forward) {
    // The walker is made a child of the level's root, so it belongs to the level's own hierarchy.
    engine::GameObject* walker = engine::Instantiate(game::PEDESTRIAN_TEMPLATE, at,
                                                     glm::quat(1, 0, 0, 0), &root.transform());
    if (walker == nullptr) {
        return nullptr;
    }
    auto* initializer = walker->AddComponent<game::PedsInitializer>();
    // The behaviour is stored as a plain int, which is why Build casts the enum values before
    // passing them in.
    initializer->_type = behaviour;
    initializer->_forward = forward;
    walker->AddComponent<game::DoRandomXPos>()->Percent = 0.3f;
    // The script is returned so that a dog can be tied to this walker. It is null if the template
    // gave no object or the object has no such script.
    return walker->GetComponent<game::PedestrianScript>();
}

// The dog starts one unit further along x than its owner: an owner at -1.5 gets a dog at -0.5. The
// initializer keeps the owner's address, so the owner has to stay alive for as long as that
// address is used; both hang under the same root.
void AddDog(engine::GameObject& root, const glm::vec3 at, game::PedestrianScript& owner) {
    engine::GameObject* dog =
        engine::Instantiate(dog::DOG_TEMPLATE, at + glm::vec3(1.0f, 0.0f, 0.0f),
                            glm::quat(1, 0, 0, 0), &root.transform());
    if (dog == nullptr) {
        return;
    }
    auto* initializer = dog->AddComponent<game::DogInitializer>();
    initializer->_dog = dog->GetComponent<game::DogScript>();
    initializer->_owner = &owner;
}

void AddSaw(engine::GameObject& root, const glm::vec3 at, const float size, const bool moving) {
    // SAW_YAW is in degrees and glm expects radians; the turn is about the vertical axis.
    const glm::quat yaw = glm::angleAxis(glm::radians(game::SAW_YAW), glm::vec3(0.0f, 1.0f, 0.0f));
    engine::GameObject* saw = engine::Instantiate(street::SAW_TEMPLATE, at, yaw, &root.transform());
    if (saw == nullptr) {
        return;
    }
    auto* initializer = saw->AddComponent<game::CutterInitializer>();
    initializer->_cutter = saw->GetComponent<game::CutterScript>();
    // The only setting that differs between a fixed saw and a sliding one. Size goes into the
    // scale for both, and the span is 1 for both.
    initializer->_moving = moving;
    initializer->_scale = size;
    initializer->_span = 1.0f;
}

void Build(engine::GameObject& root, const Layout& layout) {
    const int walking = static_cast<int>(game::PedBehaviourType::Walking);
    const int idle = static_cast<int>(game::PedBehaviourType::Idle);
    for (const Spot& spot : layout.spots) {
        const glm::vec3 at{spot.x, 0.0f, spot.z};
        switch (spot.piece) {
        case Piece::Walker:
            AddPedestrian(root, at, walking, spot.value);
            break;
        case Piece::Idler:
            // Idlers get a direction of 0, so a value written in their row would have no effect.
            AddPedestrian(root, at, idle, 0.0f);
            break;
        case Piece::OwnerWithDog:
            // The dog needs an owner to point at, so when no walker could be made the dog is
            // skipped too.
            if (game::PedestrianScript* owner = AddPedestrian(root, at, walking, spot.value)) {
                AddDog(root, at, *owner);
            }
            break;
        case Piece::Saw:
            AddSaw(root, at, spot.value, false);
            break;
        case Piece::SlidingSaw:
            AddSaw(root, at, spot.value, true);
            break;
        case Piece::Box:
            // The box takes only its position from the row; its value is not read.
            engine::Instantiate(player::BOX_TEMPLATE, at, glm::quat(1, 0, 0, 0), &root.transform());
            break;
        }
    }
}

} // namespace

const std::vector<game::BoxLevel>& BoxLevels() {
    // Filled once, in the order of the layouts. The names are the very strings the templates are
    // registered under, which is how a level entry finds its template.
    static const std::vector<game::BoxLevel> levels = [] {
        std::vector<game::BoxLevel> made;
        for (const Layout& layout : Layouts()) {
            made.push_back({layout.name, layout.level, layout.size});
        }
        return made;
    }();
    return levels;
}

void RegisterBoxLevelTemplates() {
    for (const Layout& layout : Layouts()) {
        // The lambda keeps a reference to the layout and runs later, when the template is built.
        // That works because the loop variable refers to an element of the static table; looping
        // over copies would leave the reference dangling.
        engine::Templates::Register(
            {layout.name, [&layout](engine::GameObject& root) { Build(root, layout); }});
    }
}

} // namespace content::environment
