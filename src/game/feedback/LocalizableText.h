#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// A label and its translations, one per language index.
struct LocalizableText {
    engine::Ref<engine::Text> textLabel;
    std::vector<std::string> translations;
};

} // namespace game
