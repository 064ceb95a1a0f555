#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace game {

// Which list a navigation agent is enabled with: the player's, then the street's pedestrians,
// then the finish victims'.
enum class AgentOrder { Player, Street, Finish };

// The game manager of one level attempt: frame settings, the persisted progress, the level's
// modes, the frame-time and aspect factors, and the navigation mesh once the level is placed.
class GCM : public engine::Component {
public:
    inline static GCM* Instance = nullptr;
    // True while a run is in progress.
    inline static bool Playing = false;
    // The smoothed frame time in frames of targetFrameRate: 1 at a steady 60 per second.
    inline static float sfm = 1.0f;
    inline static int targetFrameRate = 60;
    // Steering reads the mouse instead of touches.
    inline static bool editor = false;
    // Drag correction for the screen's aspect: 1 at a width-to-height ratio of 0.4864.
    inline static float xFix = 1.0f;
    // Frames to wait after the level is built before the navigation mesh is.
    inline static int NMBufferCount = 4;
    // True when the program runs as on the phone (--platform android).
    static bool Android();
    // The menu's coin text; the menu screen fills it while it exists.
    inline static std::function<void(const std::string&)> writeCoinText;

    // Raised after every write of coinBalance.
    engine::Event<> OnCoinChanged;
    bool HasHaptics = true;
    bool HasAudio = true;
    // Layer mask of the single layer "Default", for downward ray casts.
    std::uint32_t defaultLayer = 0;
    int earned = 0;
    bool clickedSkip = false;
    // 0 or more forces currentDifficultyLevel at load; negative leaves it to the win streak.
    int difficultyLevelDebug = -1;
    bool gangMode = false;
    bool bossMode = false;
    bool bonusMode = false;
    float biggerScaleMult = 1.15f;

    int coinBalance() const;
    void SetCoinBalance(int value);
    std::string playerName() const;
    void SetPlayerName(const std::string& value);
    int gangModePlayedCount() const;
    void SetGangModePlayedCount(int value);
    static int cl();
    // Negative levels are stored as 0.
    static void SetCl(int value);
    static int currentDifficultyLevel();
    // Clamped to 0..6.
    static void SetCurrentDifficultyLevel(int value);
    static int currentWinStreak();
    static void SetCurrentWinStreak(int value);

    // The level stages by which spawners and characters scale their content.
    static bool LS0();
    static bool LS1();
    static bool LS2();
    static bool LS3();
    static bool LS4();

    // Lowers the balance by amount, never below 0.
    void SpendCoins(int amount);

    // The win streak after a finished level (and the developer's level skip)...
    static void OnLevelFinished();
    // ...and after every death, a death after a revive included.
    static void OnDeath();

    // The agent is enabled once the navigation mesh is built, at once when it already is: the
    // player's first, then the street's, then the finish's, each list in the order registered.
    void RegisterAgent(engine::NavMeshAgent* agent, AgentOrder order = AgentOrder::Street);
    bool agentsEnabled() const { return agentsEnabled_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyFrameSettings();
    void MoveDifficultyByWinStreak();
    void TakeGangModeRequest();
    void SelectBossAndBonusMode();
    static float AspectFactor();
    engine::Routine BuildNavMeshWhenLevelIsPlaced();

    std::array<std::vector<engine::Ref<engine::NavMeshAgent>>, 3> agentsToEnable_;
    bool agentsEnabled_ = false;
};

} // namespace game
