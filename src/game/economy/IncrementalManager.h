#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace game {

class IncrementalConfig;

// The scene's upgrades: loads their levels, spends coins on them and tells the buttons when
// the balance may have changed. The order of Configs matters: the finish launch reads the
// third.
class IncrementalManager : public engine::Component {
public:
    static constexpr size_t POWER_CONFIG_INDEX = 2;

    // The registered manager, or the first one in the scene.
    static IncrementalManager* Instance();
    // The launch power upgrade's level over its level count, 0..1; 0 without it.
    static float PowerLevelFraction();

    std::vector<std::shared_ptr<IncrementalConfig>> Configs;
    engine::Event<> OnMoneyChanged;

    int GetMoney() const;
    void UseMoney(int amount);
    void OnMoneyHasChanged();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static IncrementalManager* _instance = nullptr;
    engine::Event<>::Subscription coinSubscription_;
};

} // namespace game
