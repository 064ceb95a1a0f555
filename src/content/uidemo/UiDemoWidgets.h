#pragma once

#include "engine/ui/TextAnchor.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace content::uidemo {

// Where a widget sits: anchored to a point of its parent (0..1 from the lower left), offset
// by `position` canvas units, `size` units large.
struct Placement {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

engine::RectTransform& AddPanel(engine::Transform& parent, std::string name,
                                const Placement& placement);
engine::Image& AddShape(engine::Transform& parent, std::string name, const Placement& placement,
                        glm::vec4 color, float cornerRadius = 0.0f);
engine::Image& AddEmoji(engine::Transform& parent, std::string name, const std::string& emoji,
                        const Placement& placement);
// A heavy label with the screens' dark outline and drop shadow.
engine::Text& AddLabel(engine::Transform& parent, std::string name, const std::string& text,
                       const Placement& placement, float fontSize, glm::vec4 color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A big rounded button: a darker lip under a face with a light top, and a label.
engine::Button& AddButton(engine::Transform& parent, std::string name, const std::string& label,
                          const Placement& placement, glm::vec4 face, glm::vec4 lip);

} // namespace content::uidemo
