#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ScreenFlowHooks.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace game {

// The main canvas of a level attempt: the menu, in-game, complete and fail panels and the
// moves between them, the settings panel and the no-internet popup.
class CanvasScript : public engine::Component {
public:
    inline static CanvasScript* Instance = nullptr;
    inline static ScreenFlowHooks hooks;

    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr float SLAP_RATE_DURATION = 0.75f;
    static constexpr float CONNECTION_POLL_SECONDS = 5.0f;
    static constexpr float CONNECTION_PLAYING_GRACE = 0.3f;
    static constexpr float RETRY_SPIN_SECONDS = 2.0f;

    engine::Ref<engine::GameObject> Menu;
    engine::Ref<engine::GameObject> InGame;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::GameObject> Fail;
    // Holds a child named "Value" whose child 0 is the third toggle's off mark.
    engine::Ref<engine::Transform> Settings;
    std::vector<engine::Ref<engine::Text>> levelTexts;
    engine::Ref<engine::Text> coinBalance;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> earned;
    engine::Ref<engine::Text> earnedRegular;
    std::vector<engine::Ref<engine::GameObject>> debugButtons;
    bool videoMode = false;
    engine::Ref<engine::Transform> hbs;
    engine::Ref<engine::Image> fireFill;
    engine::Ref<engine::RectTransform> coinIcon;
    // Reported with a failed level.
    int death_cause = 0;
    engine::Ref<engine::GameObject> soundOff;
    engine::Ref<engine::GameObject> hapticsOff;
    engine::Ref<engine::GameObject> multiplierEnding;
    engine::Ref<engine::GameObject> regularEnding;
    engine::Ref<engine::Image> slapFill;
    engine::Ref<engine::Text> slapPctText;
    engine::Ref<engine::GameObject> noConnectionPopup;
    // Child 0 the label, child 1 the spinner.
    engine::Ref<engine::Transform> connectionRetryButton;
    std::array<engine::Ref<engine::Transform>, 3> StarAnims;
    engine::Ref<engine::Image> dangerScreenAsset;
    bool connectionCheckOnce = false;
    bool retryLoading = false;
    bool overOnce = false;

    void StartGame();
    void HideMenu();
    void LateAppearance(bool complete, float duration);
    void CompleteGame();
    void EndGame();
    void OnCompleteScreenDone(bool withAds);
    void OpenProgressReward();
    void ShowChestRoom();
    void ReloadMode(bool withAds);
    void ReloadWithAds();
    void Reload();
    void ReturnHome();
    void Next();
    void Prev();
    void OpenSettings(bool open);
    void GetSetSound(bool toggle);
    void GetSetHaptic(bool toggle);
    void GetSetValue(bool toggle);
    void OpenPrivacyPolicy();
    void ConnectionRetry();
    static bool noInternet();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool PressIsOnInterface();
    // Flips the stored setting when asked, then returns it (1 on, anything else off).
    static int ToggleSetting(const char* key, bool toggle);
    void ReadDeveloperKeys();
    void FillLevelProgress();
    void WriteLevelTexts();
    engine::Routine StartAfterOneFrame();
    engine::Routine AppearAfter(bool complete, float duration);
    engine::Routine SlapRate();
    engine::Routine CheckConnection();
    engine::Routine SpinRetry();
    void PopStar(int index);

    bool startPending_ = false;
};

} // namespace game
