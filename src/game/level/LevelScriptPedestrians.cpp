/*
 * Pedestrians join the level in two ways: Spawn instantiates a template for MakePed and MakeCop,
 * while the InitializePed overloads take on pedestrians that an initializer already points to.
 * Both ways call Set first and Register second, which adds the pedestrian to pedPack and hands it
 * to LevelPlayer. Random codes in an initializer are turned into concrete values before Set
 * receives them; MakePed and MakeCop pass their caller's values on unchanged.
 */
#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "game/core/MF.h"
#include "game/level/LevelPlayer.h"
#include "game/level/LevelScript.h"
#include "game/level/PedsGroupInitializer.h"
#include "game/level/PedsInitializer.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <spdlog/spdlog.h>

// Spawning and registering the level's pedestrians.
namespace game {
namespace {

// The drawn value is written back through the reference, so the initializer holds a concrete
// behaviour afterwards and a second call would not draw again.
int ResolveBehaviour(int& type) {
    if (type == static_cast<int>(PedBehaviourType::RandomIdleWalking)) {
        type =
            static_cast<int>(MF::randomBool() ? PedBehaviourType::Idle : PedBehaviourType::Walking);
    }
    return type;
}

// The named random code is tested first and draws between two looks; the remaining negative codes
// draw among three. Zero and above pass through, and a draw is stored back.
int ResolveLook(int& visual) {
    if (visual == static_cast<int>(PedVisualType::RandomManWoman)) {
        visual = static_cast<int>(MF::randomBool() ? PedVisualType::Woman : PedVisualType::Man);
    } else if (visual < 0) {
        visual = engine::Random::Range(0, 3); // Man, Athletic or Woman
    }
    return visual;
}

// Reduces a facing to its sign and stores it: 2.5 becomes 1, -0.3 becomes -1, and 0 takes a random
// sign.
float ResolveDirection(float& forward) {
    forward = forward == 0.0f ? MF::randomSign() : (forward > 0.0f ? 1.0f : -1.0f);
    return forward;
}

} // namespace

PedestrianScript* LevelScript::Spawn(const std::string& prefab, const glm::vec3 pos,
                                     const float forward, const int type, const int specialType) {
    engine::GameObject* object = engine::Instantiate(prefab, pos);
    if (object == nullptr) {
        return nullptr;
    }
    PedestrianScript* ped = object->GetComponent<PedestrianScript>();
    // Both failures return null before Register, so pedPack holds no entry for them.
    if (ped == nullptr) {
        spdlog::error("LevelScript: template '{}' holds no pedestrian", prefab);
        return nullptr;
    }
    ped->Set(type, forward, specialType);
    Register(*ped);
    return ped;
}

void LevelScript::Register(PedestrianScript& ped) {
    pedPack.emplace_back(&ped);
    LevelPlayer::AddPed(ped);
}

PedestrianScript* LevelScript::MakePed(const glm::vec3 pos, const float forward, const int type,
                                       const int specialType) {
    return Spawn(pedestrianPrefab, pos, forward, type, specialType);
}

PedestrianScript* LevelScript::MakeCop(const glm::vec3 pos, const float forward, const int type) {
    return Spawn(copPrefab, pos, forward, type, static_cast<int>(PedVisualType::Man));
}

void LevelScript::InitializePed(PedsInitializer& initializer) {
    if (!initializer._ped) {
        initializer._ped = initializer.GetComponent<PedestrianScript>();
    }
    PedestrianScript* ped = initializer._ped.Get();
    if (ped == nullptr) {
        spdlog::warn("PedsInitializer on '{}' has no pedestrian", initializer.gameObject().name);
        return;
    }
    const int behaviour = ResolveBehaviour(initializer._type);
    const int look = ResolveLook(initializer._visual);
    const float direction = ResolveDirection(initializer._forward);
    ped->Set(behaviour, direction, look);
    Register(*ped);
    if (initializer._lookAt) {
        initializer.transform().LookAt(*initializer._lookAt);
    }
}

void LevelScript::InitializePed(PedsGroupInitializer& group) {
    // Drawn once before the loop, so the whole group shares one behaviour, direction and look.
    // Empty member references are skipped.
    const int behaviour = ResolveBehaviour(group._type);
    const float direction = ResolveDirection(group._forward);
    const int look = ResolveLook(group._visual);
    for (const auto& member : group._peds) {
        if (PedestrianScript* ped = member.Get()) {
            ped->Set(behaviour, direction, look);
            Register(*ped);
        }
    }
}

} // namespace game
