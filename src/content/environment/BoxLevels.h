#pragma once

#include "game/environment/LevelCreator.h"

#include <vector>

namespace content::environment {

// The authored hiding-box levels, with the level index each is for and its length.
const std::vector<game::BoxLevel>& BoxLevels();
void RegisterBoxLevelTemplates();

} // namespace content::environment
