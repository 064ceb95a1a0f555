#pragma once

namespace game {

// How a pedestrian looks. Spawners resolve RandomManWoman to Man or Woman and Random to Man,
// Athletic or Woman before they call PedestrianScript::Set.
enum class PedVisualType {
    RandomManWoman = -2,
    Random = -1,
    Man = 0,
    Athletic = 1,
    Woman = 2,
};

} // namespace game
