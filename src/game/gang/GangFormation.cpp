/*
 * Lays out the gang's places as offsets from the player and fills the first ones with new allies.
 * The order of the list matters: SpawnGang takes places from index 0 up, so the front row is
 * filled first. The list is replaced before any early return, so a revived player, or a level
 * without a template, still gets its places.
 */
#include "game/gang/GangFormation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/core/MF.h"
#include "game/gang/AllySpot.h"
#include "game/gang/GangAllyScript.h"
#include "game/gang/GangTuning.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"

#include <array>
#include <spdlog/spdlog.h>

namespace game {

namespace tuning = GangTuning;

namespace {

// Points of the curve across the row; the front row leaves the centre to the player.
constexpr std::array<float, 4> FRONT_ROW_T = {0.25f, 0.75f, 0.0f, 1.0f};
// The centre comes first and the edges last, so places taken in list order fill a row from the
// middle outwards.
constexpr std::array<float, 5> BACK_ROW_T = {0.5f, 0.25f, 0.75f, 0.0f, 1.0f};

float AcrossRow(const float t) {
    const glm::vec3 left{-tuning::FORMATION_HALF_WIDTH, 0.0f, 0.0f};
    const glm::vec3 right{tuning::FORMATION_HALF_WIDTH, 0.0f, 0.0f};
    return MF::QuadraticLerp(left, glm::vec3(0.0f), right, t).x;
}

} // namespace

std::vector<std::shared_ptr<AllySpot>> GangFormation::MakeAllySpots() {
    std::vector<std::shared_ptr<AllySpot>> spots;
    for (int row = 0; row < tuning::ROWS; ++row) {
        // Row 0 is level with the player and row 4 is 6 units behind. One row of four and four of
        // five make the 24 places, so changing the row count changes the total.
        const float z = -tuning::ROW_GAP * static_cast<float>(row);
        const auto add = [&](const float t) {
            auto spot = std::make_shared<AllySpot>();
            spot->offset = {AcrossRow(t), 0.0f, z};
            spots.push_back(std::move(spot));
        };
        if (row == 0) {
            for (const float t : FRONT_ROW_T) {
                add(t);
            }
        } else {
            for (const float t : BACK_ROW_T) {
                add(t);
            }
        }
    }
    return spots;
}

void GangFormation::SpawnGang(PlayerScript& player) {
    player.allySpots = MakeAllySpots();
    if (player.revivedPlayer) {
        return;
    }
    const LevelScript* const level = LevelScript::Instance;
    if (level == nullptr || level->allyPrefab.empty()) {
        spdlog::warn("gang level without an ally template; the player runs alone");
        return;
    }
    const glm::vec3 here = player.transform().position();
    // The index is not checked against the list, so the starting count must stay within the places
    // made above.
    for (int i = 0; i < tuning::STARTING_ALLIES; ++i) {
        const glm::vec3 at = here + player.allySpots[static_cast<size_t>(i)]->offset;
        engine::GameObject* const object =
            engine::Instantiate(level->allyPrefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // An object that failed to spawn or has no ally script is passed over, so the gang may
        // start smaller.
        if (auto* ally = object != nullptr ? object->GetComponent<GangAllyScript>() : nullptr) {
            player.AddAlly(*ally);
        }
    }
}

} // namespace game
