#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/feedback/SoundInfo.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshObstacle;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

// One leg of the path into the box: to this way point, with this easing, over this time.
struct PathTweenComposition {
    engine::Ref<engine::Transform> _Position;
    engine::Ease _Ease = engine::Ease::Linear;
    float _Duration = 0.0f;
};

// A cardboard box on the street the player can dive into while chasers search.
class HideBox : public engine::Component {
public:
    // An object switched on or off while the player is in the box, or once it leaves.
    struct SceneObjectAction {
        bool _IsEnable = false;
        engine::Ref<engine::GameObject> _Object;
    };

    engine::Ref<engine::Collider> m_BoxCollider;
    engine::Ref<engine::NavMeshObstacle> m_NavMeshObstacle;
    engine::Ref<engine::Transform> m_Renderer;
    std::vector<PathTweenComposition> m_PathPoints;
    std::vector<SceneObjectAction> m_ObjectsOnEnterInTheBox;
    std::vector<SceneObjectAction> m_ObjectsOnExitTheBox;
    engine::Ref<engine::Animator> m_Animator;
    std::string m_AnimatorOpenCloseParameterName = "open";
    engine::Ref<engine::ParticleSystem> m_CheckParticles;
    SoundInfo m_OnEnterSound;
    SoundInfo m_OnExitSound;
    SoundInfo m_OnCheckSound;

    const std::vector<PathTweenComposition>& GetPathPoints() const { return m_PathPoints; }
    // The lid's animator bool; a box without a lid reads as open.
    bool BoxIsOpen() const;
    void SetBoxIsOpen(bool open);
    void ShakeTheBox(float duration, float strength);
    void OnEnterEffect();
    void OnExitEffect();
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static void Apply(const std::vector<SceneObjectAction>& actions);
    void PlayHere(const SoundInfo& sound) const;
};

} // namespace game
