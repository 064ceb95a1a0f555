/*
 * Fires a bullet at the running player and checks that it kills in a normal run but flies through
 * in gang mode. The fixture puts the templates, the manager and the death hook in place before the
 * player spawns; FireAtThePlayer then creates the bullet and starts its flight by hand. The hook
 * just counts, so the player stays usable for the next case.
 */
#include "content/street/StreetTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GCM.h"
#include "game/player/PlayerRunFixture.h"
#include "game/street/BulletScript.h"
#include "game/street/StreetTemplates.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// The real running player, with a bullet fired at it head-on from a few units ahead.
class BulletAtThePlayer : public player_test::PlayerRunFixture {
protected:
    void BeforeSpawn() override {
        content::street::RegisterStreetTemplates();
        engine::GameObject* manager = world.CreateGameObject("Manager");
        manager->SetActive(false);
        gcm = manager->AddComponent<game::GCM>();
        // The manager's object is inactive, so the static instance is assigned here by hand and
        // cleared again in TearDown.
        game::GCM::Instance = gcm;
        game::PlayerScript::actions.die = [this](game::PlayerScript&, bool) { ++deaths; };
    }

    void TearDown() override {
        game::PlayerScript::actions.die = nullptr;
        game::GCM::Instance = nullptr;
        PlayerRunFixture::TearDown();
    }

    // The bullet starts 6 ahead and 1.2 up; the half turn points it from +z back along -z at the
    // player.
    engine::GameObject* FireAtThePlayer() {
        const glm::vec3 muzzle = player->transform().position() + glm::vec3(0.0f, 1.2f, 6.0f);
        engine::GameObject* bullet = engine::Instantiate(
            game::BULLET_TEMPLATE, muzzle, glm::quat(glm::radians(glm::vec3(0, 180, 0))));
        auto* flight = bullet->GetComponent<game::BulletScript>();
        flight->StartRoutine(flight->Shoot());
        return bullet;
    }

    game::GCM* gcm = nullptr;
    int deaths = 0;
};

TEST_F(BulletAtThePlayer, KillsOutsideGangModeAndPassesThroughInIt) {
    const struct {
        bool gangMode;
        bool kills;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& [gangMode, kills] : cases) {
        SCOPED_TRACE(gangMode);
        deaths = 0;
        gcm->gangMode = gangMode;
        const engine::Ref<engine::GameObject> bullet = FireAtThePlayer();
        Frames(20);
        // A hit deactivates the bullet without destroying it, so its state can still be read in
        // both cases.
        ASSERT_TRUE(bullet);
        EXPECT_EQ(deaths, kills ? 1 : 0);
        EXPECT_EQ(bullet->activeSelf(), !kills) << "a hit stops the bullet";
        if (!kills) {
            EXPECT_LT(bullet->transform().position().z, player->transform().position().z - 5.0f)
                << "it flew on past the player";
        }
        engine::Destroy(bullet.Get());
        Frames(1);
    }
}

} // namespace
