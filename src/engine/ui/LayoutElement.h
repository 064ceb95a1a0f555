#pragma once

#include "engine/core/Component.h"

namespace engine {

// Overrides the sizes a layout group reads from its object, in canvas units; a negative value
// leaves that size to the object's graphic or own layout group.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

} // namespace engine
