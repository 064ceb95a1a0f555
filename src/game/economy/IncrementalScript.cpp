/*
 * Keeps two upgrade levels in PlayerPrefs and sells the next level of each for coins held by GCM.
 * A purchase goes through Buy, which takes the coins, then through the matching setter, which
 * stores the level, rewrites labels and price and judges both buttons again, and last starts the
 * Scale animation. While that runs, the shared scaling flag makes Buy refuse both upgrades.
 */
#include "game/economy/IncrementalScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GCM.h"
#include "game/feedback/Haptics.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

int Balance() {
    return GCM::Instance != nullptr ? GCM::Instance->coinBalance() : 0;
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get()) {
        target->SetText(std::move(text));
    }
}

} // namespace

int IncrementalScript::InkLevel() const {
    return engine::PlayerPrefs::GetInt(INK_KEY, 0);
}

int IncrementalScript::ReloadLevel() const {
    return engine::PlayerPrefs::GetInt(RELOAD_KEY, 0);
}

int IncrementalScript::ApplyLevel(const char* key, const int value,
                                  const engine::Ref<engine::Text>& levelText,
                                  const engine::Ref<engine::Text>& priceText, int& price) const {
    // Levels count from 0 but are shown from 1: level 3 reads "4" and costs 50 + 10 * 3 = 80. At
    // the default maxLevel of 19 the labels read "20" and "MAX", though price itself still becomes
    // 240.
    const int level = std::clamp(value, 0, maxLevel);
    engine::PlayerPrefs::SetInt(key, level);
    SetText(levelText, std::to_string(level + 1));
    price = BASE_PRICE + PRICE_PER_LEVEL * level;
    SetText(priceText, level < maxLevel ? std::to_string(price) : std::string("MAX"));
    return level;
}

void IncrementalScript::RefreshButton(const engine::Ref<engine::Button>& button, const int level,
                                      const int price) const {
    if (engine::Button* target = button.Get()) {
        target->interactable = level < maxLevel && Balance() >= price;
    }
}

void IncrementalScript::SetInkLevel(const int value) {
    const int level = ApplyLevel(INK_KEY, value, textInkLevel, textInkPrice, InkPrice);
    RefreshButton(upgradeInkBtn, level, InkPrice);
    // The other button is refreshed too, because a purchase lowers the balance both upgrades
    // share.
    RefreshButton(upgradeReloadBtn, ReloadLevel(), ReloadPrice);
}

void IncrementalScript::SetReloadLevel(const int value) {
    const int level = ApplyLevel(RELOAD_KEY, value, textReloadLevel, textReloadPrice, ReloadPrice);
    RefreshButton(upgradeReloadBtn, level, ReloadPrice);
    RefreshButton(upgradeInkBtn, InkLevel(), InkPrice);
}

bool IncrementalScript::Buy(const int price) {
    if (GCM::Instance == nullptr || Balance() < price || scaling) {
        return false;
    }
    GCM::Instance->SetCoinBalance(Balance() - price);
    return true;
}

void IncrementalScript::UpgradeInk() {
    // The level test comes first so that a maxed upgrade takes no coins. The level rises only
    // after Buy has taken them, so the buttons are judged on the reduced balance.
    if (InkLevel() >= maxLevel || !Buy(InkPrice)) {
        return;
    }
    SetInkLevel(InkLevel() + 1);
    if (engine::Button* button = upgradeInkBtn.Get()) {
        StartRoutine(Scale(&button->transform()));
    }
    Haptics::SuccessHaptic(true);
}

void IncrementalScript::UpgradeReload() {
    if (ReloadLevel() >= maxLevel || !Buy(ReloadPrice)) {
        return;
    }
    SetReloadLevel(ReloadLevel() + 1);
    if (engine::Button* button = upgradeReloadBtn.Get()) {
        StartRoutine(Scale(&button->transform()));
    }
    Haptics::SuccessHaptic(true);
}

engine::Routine IncrementalScript::Scale(const engine::Ref<engine::Transform> t) {
    if (scaling) {
        co_return;
    }
    scaling = true;
    const float steps = static_cast<float>(SCALE_STEPS);
    // Shrinks from 1 to 0.125 over 8 frames, then grows from 0 to 1 over 9; t is tested again
    // after each wait because its object may be destroyed meanwhile.
    for (int i = 0; i < SCALE_STEPS && t; ++i) {
        t->SetLocalScale(glm::vec3(1.0f - static_cast<float>(i) / steps));
        co_await engine::NextFrame();
    }
    for (int i = 0; i <= SCALE_STEPS && t; ++i) {
        t->SetLocalScale(glm::vec3(static_cast<float>(i) / steps));
        co_await engine::NextFrame();
    }
    scaling = false;
}

void IncrementalScript::Awake() {
    Instance = this;
}

void IncrementalScript::Start() {
    // Writing the saved levels back clamps them and fills labels and prices. The first call still
    // judges the reload button by the default price; the second puts that right.
    SetInkLevel(InkLevel());
    SetReloadLevel(ReloadLevel());
}

void IncrementalScript::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace game
