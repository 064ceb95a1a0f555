/*
 * Declares a panel whose levels live in PlayerPrefs while its prices are only cached here:
 * InkPrice and ReloadPrice match the levels once the setters have run, which Start sees to. Buying
 * reads the cached prices, so a level written straight to PlayerPrefs leaves them stale until the
 * next setter call.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace game {

// The older two-upgrade panel: "ink" and "reload", each priced 50 plus 10 a level up to
// maxLevel.
class IncrementalScript : public engine::Component {
public:
    inline static IncrementalScript* Instance = nullptr;

    static constexpr const char* INK_KEY = "ink";
    static constexpr const char* RELOAD_KEY = "reload";
    static constexpr int BASE_PRICE = 50;
    static constexpr int PRICE_PER_LEVEL = 10;
    static constexpr int SCALE_STEPS = 8;

    engine::Ref<engine::Button> upgradeInkBtn;
    engine::Ref<engine::Button> upgradeReloadBtn;
    engine::Ref<engine::Text> textInkLevel;
    engine::Ref<engine::Text> textReloadLevel;
    engine::Ref<engine::Text> textInkPrice;
    engine::Ref<engine::Text> textReloadPrice;
    // Highest stored level, counted from 0, so the default gives 20 shown levels and 19 purchases.
    int maxLevel = 19;
    int InkPrice = BASE_PRICE;
    int ReloadPrice = BASE_PRICE;
    // Set for the length of one Scale run and shared by both buttons; it blocks purchases as well
    // as a second animation.
    bool scaling = false;

    int InkLevel() const;
    void SetInkLevel(int value);
    int ReloadLevel() const;
    void SetReloadLevel(int value);
    void UpgradeInk();
    void UpgradeReload();
    engine::Routine Scale(engine::Ref<engine::Transform> t);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Writes the level, its labels and price; returns the clamped level.
    int ApplyLevel(const char* key, int value, const engine::Ref<engine::Text>& levelText,
                   const engine::Ref<engine::Text>& priceText, int& price) const;
    void RefreshButton(const engine::Ref<engine::Button>& button, int level, int price) const;
    bool Buy(int price);
};

} // namespace game
