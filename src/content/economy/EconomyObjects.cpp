#include "content/economy/EconomyObjects.h"

#include "content/economy/EconomyAssets.h"
#include "content/feedback/ParticleEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalFX.h"
#include "game/economy/IncrementalManager.h"
#include "game/economy/OfflineEarningsManager.h"
#include "game/player/PlayerScript.h"

namespace content::economy {

namespace {

// Where the player stands on the menu: a level-up bursts around its feet.
constexpr glm::vec3 PLAYER_START{0.0f, 0.2f, 0.0f};

void AddLevelUpEffect(engine::World& world, engine::Transform& parent,
                      const std::shared_ptr<game::IncrementalConfig>& config) {
    engine::GameObject* effect = world.CreateGameObject("LevelUp" + config->ID, &parent);
    effect->transform().SetLocalPosition(PLAYER_START);
    // An empty system at the root plays the puff's layers below it, and only on a level-up.
    auto* root = effect->AddComponent<engine::ParticleSystem>();
    root->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    feedback::BuildRevivePuff(*effect);
    for (engine::ParticleSystem* system :
         effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->main().playOnAwake = false;
    }
    auto* fx = effect->AddComponent<game::IncrementalFX>();
    fx->Config = config;
    fx->FX = root;
}

// The speed upgrade's value is a percentage of the base run.
float SpeedFactor() {
    const game::IncrementalConfig& speed = *SpeedUpgrade();
    return speed.MinValue > 0.0f ? speed.Evaluate(0) / speed.MinValue : 1.0f;
}

} // namespace

void AddEconomyObjects(engine::World& world) {
    game::PlayerScript::speedUpgradeFactor = SpeedFactor;
    engine::GameObject* economy = world.CreateGameObject("Economy");
    auto* upgrades = economy->AddComponent<game::IncrementalManager>();
    upgrades->Configs = Upgrades();
    auto* offline = economy->AddComponent<game::OfflineEarningsManager>();
    offline->Config = OfflineIncome();
    for (const auto& config : Upgrades()) {
        AddLevelUpEffect(world, economy->transform(), config);
    }
}

} // namespace content::economy
