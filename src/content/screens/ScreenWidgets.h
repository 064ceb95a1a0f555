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

namespace content::screens {

inline constexpr glm::vec2 TOP{0.5f, 1.0f};
inline constexpr glm::vec2 CENTER{0.5f, 0.5f};
inline constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
inline constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};

// Where a widget sits: anchored to a point of its parent (0..1 from the lower left), offset
// by `position` canvas units, `size` units large.
struct Placement {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

engine::RectTransform& AddPanel(engine::Transform& parent, std::string name,
                                const Placement& placement);
// A panel that covers its whole parent.
engine::RectTransform& AddFullPanel(engine::Transform& parent, std::string name);
engine::Image& AddShape(engine::Transform& parent, std::string name, const Placement& placement,
                        glm::vec4 color, float cornerRadius = 0.0f);
engine::Image& AddEmoji(engine::Transform& parent, std::string name, const std::string& emoji,
                        const Placement& placement);
// A heavy label with the dark outline and drop shadow.
engine::Text& AddLabel(engine::Transform& parent, std::string name, const std::string& text,
                       const Placement& placement, float fontSize,
                       glm::vec4 color = glm::vec4(1.0f),
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A big rounded button: a darker lip under a face with a light top; its label is the child
// "Label" of the face.
engine::Button& AddButton(engine::Transform& parent, std::string name, const std::string& label,
                          const Placement& placement, glm::vec4 face, glm::vec4 lip);
// The label AddButton put on `button`.
engine::Text& ButtonLabel(const engine::Button& button);
// A round button holding one emoji.
engine::Button& AddIconButton(engine::Transform& parent, std::string name, const std::string& emoji,
                              const Placement& placement, glm::vec4 face, glm::vec4 lip);
// A horizontal bar: a dark rounded track and a gradient fill growing from the left.
engine::Image& AddBar(engine::Transform& parent, std::string name, const Placement& placement,
                      glm::vec4 fill, glm::vec4 fillBottom);
// A white card with a coloured edge, for popups.
engine::RectTransform& AddCard(engine::Transform& parent, std::string name,
                               const Placement& placement);
// A dimmed full-screen backdrop that takes every press, so nothing under it is touched.
engine::Image& AddBackdrop(engine::Transform& parent, glm::vec4 color);

} // namespace content::screens
