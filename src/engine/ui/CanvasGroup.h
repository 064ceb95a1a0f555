#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades, disables or lets clicks through a whole subtree: its alpha multiplies every graphic
// below it, `interactable` false disables every control below it, and `blocksRaycasts` false
// makes the pointer pass through everything below it. Nested groups combine unless one
// ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
