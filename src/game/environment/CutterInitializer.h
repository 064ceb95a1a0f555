#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CutterScript;

// Sets up an authored saw on its first frame. A start direction other than +1 or −1 is drawn
// at random and kept.
class CutterInitializer : public engine::Component {
public:
    engine::Ref<CutterScript> _cutter;
    bool _moving = false;
    float _StartDir = 0.0f;
    float _scale = 1.0f;
    float _speed = -1.0f;
    float _span = 1.0f;

    void Start() override;
};

} // namespace game
