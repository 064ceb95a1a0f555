#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <array>

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace game {

// The menu overlay: offers to play the level in gang mode for a rewarded video, runs the
// gang-mode start, and announces bonus and boss levels.
class GeneralUIScript : public engine::Component {
public:
    inline static GeneralUIScript* Instance = nullptr;

    static constexpr float POLL_SECONDS = 0.5f;
    static constexpr float GANG_BUTTON_X = 140.0f;
    static constexpr float ANNOUNCE_Y = -545.0f;
    static constexpr float ANNOUNCE_EASE = 0.15f;
    static constexpr float ANNOUNCE_HOLD = 0.2f;
    static constexpr float ANNOUNCE_RETURN = 1.2f;
    static constexpr const char* PLACEMENT = "GangMode";

    engine::GameObject* levelDiffDebug = nullptr;
    engine::RectTransform* gangModeButton = nullptr;
    engine::Transform* pointer = nullptr;
    // Where the pointer goes for a gang-mode start.
    engine::Transform* inGameCanvas = nullptr;
    // The announcement texts: 0 bonus level, 1 boss level; each sits on its panel.
    std::array<engine::Text*, 2> announcements{};

    void RequestGangMode();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartGangModeRun();
    engine::Routine ShowGangButtonWhenVideoReady();
    engine::Routine Announce(engine::Text& text);
    void SetGangButtonShown(bool shown);
};

} // namespace game
