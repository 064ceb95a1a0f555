#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game::Palvex::Meta::RVModules::UI {

class KeyVisual;

// The room's row of keys.
class KeyArea : public engine::Component {
public:
    // Template name of one key (a KeyVisual).
    std::string keyPrefab;
    std::vector<engine::Ref<KeyVisual>> keys;

    // Enables spent keys in order until `count` are lit, then adds lit keys for the rest.
    void SetKeys(int count);
    bool HasEnabledKey() const;
    int EnabledKeys() const;
    // Spends the first lit key; false when none was lit.
    bool UseKey();
};

} // namespace game::Palvex::Meta::RVModules::UI
