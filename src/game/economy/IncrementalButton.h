#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class IncrementalConfig;

// One upgrade on the menu: title, current and next value and price; buys the next level
// with coins or, every third level, offers it for a rewarded video. Only one button of a
// scene holds the video offer at a time.
class IncrementalButton : public engine::Component {
public:
    static constexpr int RV_LEVEL_STEP = 3;
    static constexpr float BOUNCE_SCALE = 1.1f;
    static constexpr float BOUNCE_SECONDS = 0.5f;
    static constexpr float UPGRADE_FX_SECONDS = 3.0f;
    static constexpr const char* RV_PLACEMENT = "Incremental";
    // The translations of the upgrades' titles.
    static constexpr const char* LOCALIZATION_GROUP = "incrementals";

    std::shared_ptr<IncrementalConfig> Config;
    bool AllowRV = false;
    std::vector<engine::Ref<engine::Text>> Cost;
    std::vector<engine::Ref<engine::Text>> Title;
    std::vector<engine::Ref<engine::Text>> CurrentValue;
    std::vector<engine::Ref<engine::Text>> NextValue;
    std::vector<engine::Ref<engine::Image>> Icon;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> RVDock;
    engine::Ref<engine::GameObject> NonRVDock;
    engine::Ref<engine::GameObject> LockedView;
    engine::Ref<engine::GameObject> NotInLockedDock;
    int InitialLevel = 0;
    // Template spawned on the player when pressed; empty for none.
    std::string UpgradeFX;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::TweenPtr BounceTween;

    // The general number format: up to 7 significant digits, no trailing zeros.
    static std::string FormatValue(float value);
    bool inRVState() const { return _inRVState; }

    void Refresh();
    bool IsRVLevel() const;
    void OnButtonClicked();
    void NormalBuy();
    void RVBuy();
    void OnRVDone(bool success);
    void SetToArray();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Hide();
    void ShowLockedState(bool canUpgrade);
    void ShowVideoAvailability();
    void SpawnUpgradeFX() const;

    inline static engine::Ref<IncrementalButton> _currentRVButton;
    bool _inRVState = false;
    engine::Event<>::Subscription valueSubscription_;
    engine::Event<>::Subscription moneySubscription_;
};

} // namespace game
