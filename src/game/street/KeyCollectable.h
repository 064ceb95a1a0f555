#pragma once

#include "engine/core/Ref.h"
#include "game/feedback/SoundInfo.h"
#include "game/street/InteractableElement.h"

#include <functional>

namespace engine {
class Animator;
class Collider;
class GameObject;
} // namespace engine

namespace game {

// The chest-room key a pedestrian carries; it is collected when its carrier falls.
class KeyCollectable : public InteractableElement {
public:
    static constexpr const char* COLLECT_TRIGGER = "Collect";
    static constexpr const char* IDLE_ANIMATION = "KeyIdle";
    // Records a collected key for the level given; the chest room fills it.
    inline static std::function<void(int level)> keyCollected;

    engine::Ref<engine::Collider> Collider;
    engine::Ref<engine::GameObject> ParticleGetKey;
    engine::Ref<engine::GameObject> ParticleGlow;
    engine::Ref<engine::Animator> Anim;
    SoundInfo CollectSound;
    bool _collected = false;

    // Acts once.
    void DoCollect();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
};

} // namespace game
