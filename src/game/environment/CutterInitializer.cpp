/*
 * Settles the start direction and the saw reference, then hands all the motion settings to the saw
 * in one call.
 */
#include "game/environment/CutterInitializer.h"

#include "engine/core/GameObject.h"
#include "game/core/MF.h"
#include "game/street/CutterScript.h"

#include <spdlog/spdlog.h>

namespace game {

void CutterInitializer::Start() {
    // The comparison is exact, so the default of 0 leads to a random draw.
    if (_StartDir != 1.0f && _StartDir != -1.0f) {
        _StartDir = MF::randomSign();
    }
    if (!_cutter) {
        _cutter = GetComponent<CutterScript>();
    }
    CutterScript* cutter = _cutter.Get();
    if (cutter == nullptr) {
        spdlog::warn("CutterInitializer on '{}' has no saw", gameObject().name);
        return;
    }
    cutter->Set(_moving, _scale, _StartDir, _span, _speed);
}

} // namespace game
