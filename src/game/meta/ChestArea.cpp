/*
 * Keeps a grid of chests filled and starts each live one for a new visit. FillGrid builds only the
 * chests that are missing, then hands out the view and a start delay; AnyClosed and StopIdle walk
 * the same list and skip references that have lapsed.
 */
#include "game/meta/ChestArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestRoomTuning.h"
#include "game/meta/ChestRoomView.h"

#include <spdlog/spdlog.h>

namespace game::Palvex::Meta::RVModules::UI {

void ChestArea::FillGrid(const int count, ChestRoomView& view) {
    engine::Transform* grid = chestGrid ? chestGrid.Get() : &transform();
    while (static_cast<int>(chests.size()) < count) {
        engine::GameObject* made =
            engine::Instantiate(chest, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), grid);
        Chest* added = made != nullptr ? made->GetComponentInChildren<Chest>(true) : nullptr;
        // Stopping here matters: the list has not grown, so the loop would otherwise run for ever
        // on a bad template.
        if (added == nullptr) {
            spdlog::warn("chest grid: template '{}' makes no chest", chest);
            break;
        }
        chests.emplace_back(added);
    }
    for (size_t i = 0; i < chests.size(); ++i) {
        if (Chest* each = chests[i].Get()) {
            each->chestRoomView = &view;
            // The delay grows with the index: chest 0 starts at once, chest 8 after 0.8 s.
            each->Setup(ChestRoomTuning::CHEST_APPEAR_GAP * static_cast<float>(i));
        }
    }
}

bool ChestArea::AnyClosed() const {
    for (const engine::Ref<Chest>& each : chests) {
        if (each && !each->isOpen) {
            return true;
        }
    }
    return false;
}

void ChestArea::StopIdle() {
    for (const engine::Ref<Chest>& each : chests) {
        if (each) {
            each->StopIdle();
        }
    }
}

} // namespace game::Palvex::Meta::RVModules::UI
