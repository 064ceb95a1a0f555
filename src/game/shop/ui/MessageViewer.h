#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game::Palvex::Shop::UI {

// A page's note, narrowed for each button beside it.
class MessageViewer : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    float initialWidth = 600.0f;
    float buttonWidth = 200.0f;

    void Show(const std::string& message, int buttonsBeside);
};

} // namespace game::Palvex::Shop::UI
