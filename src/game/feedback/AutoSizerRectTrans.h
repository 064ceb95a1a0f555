#pragma once

#include "engine/core/Component.h"

namespace game {

// Sizes its rectangle to its children on its first frame: a fixed width per child across, a
// fixed height per child down.
class AutoSizerRectTrans : public engine::Component {
public:
    bool m_UseVertical = false;
    bool m_UseHorizontal = false;
    float m_ContentSizeX = 100.0f;
    float m_ContentSizeY = 100.0f;

    void Start() override;
};

} // namespace game
