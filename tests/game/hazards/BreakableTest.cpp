/*
 * Exercises the breakable street objects: slow crates, coin crates and explosive barrels. The kick
 * direction is checked as plain arithmetic, while the rest places an element in the hazard scene,
 * brings a pedestrian or the player to it and steps frames so that physics and scripts can react.
 * The barrel tests share a SetUp that has already kicked the barrel, so they begin with it in
 * flight. Player contact is made by calling OnPlayerEntered directly.
 */
#include "HazardScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/feedback/MaterialEmissionColorAnim.h"
#include "game/street/CoinsElement.h"
#include "game/street/ExplosiveElement.h"
#include "game/street/SlowElement.h"

#include <glm/gtx/vector_angle.hpp>
#include <gtest/gtest.h>

namespace hazards_test {
namespace {

using namespace content::street;

// Both vectors must have unit length for glm::angle, hence the normalize; a zero direction has no
// angle and must not be passed. The result carries no sign, so left and right look the same.
float DegreesOffForward(const glm::vec3 direction) {
    return glm::degrees(glm::angle(glm::normalize(direction), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// Within 10° of +z a kick goes where it points; wider, from the side or from below, it is +z
// turned exactly 5° its way, so it ends up straighter than a 9° kick.
TEST(BarrelKick, StraightensWideKicksToFiveDegrees) {
    const struct {
        glm::vec3 kick;
        float degrees;
    } cases[] = {
        {{0.0f, 0.0f, 2.0f}, 0.0f},
        {{std::sin(glm::radians(9.0f)), 0.0f, std::cos(glm::radians(9.0f))}, 9.0f},
        {{1.0f, 0.0f, 1.0f}, 5.0f},
        {{-3.0f, 0.0f, 0.0f}, 5.0f},
        {{0.0f, -1.0f, 0.2f}, 5.0f},
        {{0.0f, 0.0f, -1.0f}, 5.0f},
    };
    for (const auto& row : cases) {
        const glm::vec3 direction = game::ExplosiveElement::KickDirection(row.kick);
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-4f);
        EXPECT_NEAR(DegreesOffForward(direction), row.degrees, 0.01f)
            << row.kick.x << " " << row.kick.y << " " << row.kick.z;
    }
    // A wide kick leans its own way.
    EXPECT_GT(game::ExplosiveElement::KickDirection({1.0f, 0.0f, 1.0f}).x, 0.0f);
    // The angle alone cannot show which way a kick was turned, so the sign of x is checked for
    // each side.
    EXPECT_LT(game::ExplosiveElement::KickDirection({-1.0f, 0.0f, 0.1f}).x, 0.0f);
}

struct BreakableTest : HazardScene {
    void SetUp() override {
        HazardScene::SetUp();
        BuildNavMesh();
    }

    // The pedestrian is made six units beyond the spot and gets a frame there before being moved
    // onto it, so it does not begin its life inside the element. Two frames then let the contact
    // be handled.
    game::PedestrianScript* WalkInto(const glm::vec3 at) {
        game::PedestrianScript* ped = Make(at + glm::vec3(0.0f, 0.0f, 6.0f), 0, -1.0f, 0);
        Frames(1);
        ped->transform().SetPosition(at);
        Frames(2);
        return ped;
    }
};

TEST_F(BreakableTest, OnlyASlowCrateKnocksOutAPedestrianWalkingIntoIt) {
    const struct {
        const char* element;
        bool kills;
    } cases[] = {
        {SLOW_CRATE_TEMPLATE, true}, {COIN_CRATE_TEMPLATE, false}, {BARREL_TEMPLATE, false}};
    float z = 20.0f;
    for (const auto& row : cases) {
        auto* element = Place<game::InteractableElement>(row.element, {0.0f, 0.0f, z});
        ASSERT_NE(element, nullptr);
        Frames(1);
        const game::PedestrianScript* ped = WalkInto({0.0f, 0.0f, z});
        EXPECT_EQ(ped->dead, row.kills) << row.element;
        // The cast gives null for an element that is not a crate, and the broken check is then
        // skipped.
        if (auto* crate = dynamic_cast<game::CrateElement*>(element)) {
            EXPECT_EQ(crate->broken(), row.kills) << row.element;
        }
        // Each row gets its own stretch of road, so what the previous one left behind is out of
        // reach.
        z += 20.0f;
    }
}

TEST_F(BreakableTest, ABrokenCrateLetsItsPiecesLooseAndSweepsThemOn) {
    auto* crate = Place<game::SlowElement>(SLOW_CRATE_TEMPLATE, {0.0f, 0.0f, 20.0f});
    ASSERT_NE(crate, nullptr);
    // With no pieces the loop below would pass without checking anything.
    ASSERT_FALSE(crate->Bodies.empty());
    Frames(1);
    WalkInto({0.0f, 0.0f, 20.0f});
    EXPECT_FALSE(crate->GetComponent<engine::Collider>()->enabled());
    for (const auto& piece : crate->Bodies) {
        EXPECT_FALSE(piece->isKinematic());
        EXPECT_TRUE(piece->gameObject().GetComponent<engine::Collider>()->enabled());
    }
    ASSERT_TRUE(crate->FakePlayerCollision);
    EXPECT_TRUE(crate->FakePlayerCollision->activeSelf());
    Frames(40);
    EXPECT_FALSE(crate->FakePlayerCollision->activeSelf());
    EXPECT_NEAR(crate->FakePlayerCollision->transform().position().z, 25.0f, 0.05f);
}

TEST_F(BreakableTest, ACoinCrateCreditsEachOfItsCoinsOnce) {
    auto* gcm = world.CreateGameObject("GameManager")->AddComponent<game::GCM>();
    gcm->SetCoinBalance(10);
    auto* crate = Place<game::CoinsElement>(COIN_CRATE_TEMPLATE, {0.0f, 0.0f, 5.0f});
    ASSERT_NE(crate, nullptr);
    crate->CoinCount = 7;
    int flown = 0;
    // Replaces the coin flight with one that lands at once, calling arrived once per coin, so the
    // balance can be checked without stepping frames. It refers to a local counter and is
    // therefore cleared before the test ends.
    game::CoinsElement::flyCoins = [&flown](const int count, glm::vec3, auto arrived) {
        flown += count;
        for (int coin = 0; coin < count; ++coin) {
            arrived();
        }
    };
    crate->OnPlayerEntered(*player);
    // The second entry must add nothing: 10 plus 7 gives 17, not 24.
    crate->OnPlayerEntered(*player);
    game::CoinsElement::flyCoins = nullptr;
    EXPECT_EQ(flown, 7);
    EXPECT_EQ(gcm->coinBalance(), 17);
}

struct BarrelTest : HazardScene {
    game::ExplosiveElement* barrel = nullptr;

    void SetUp() override {
        HazardScene::SetUp();
        engine::GameObject* road = world.CreateGameObject("Road");
        road->transform().SetPosition({0.0f, -0.5f, 50.0f});
        // The box is 1 high and centred at -0.5, so the road's surface lies at y = 0. It is 9
        // wide, reaching 4.5 to either side.
        road->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(9.0f, 1.0f, 200.0f));
        barrel = Place<game::ExplosiveElement>(BARREL_TEMPLATE, {0.0f, 0.0f, 10.0f});
        ASSERT_NE(barrel, nullptr);
        Frames(1);
        // One unit behind the barrel at 10, so the kick sends it forward along +z.
        MovePlayerTo(9.0f);
        barrel->OnPlayerEntered(*player);
    }

    // Keeps the player `lead` past the kicked barrel for a while.
    void Trail(const float lead, const int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The barrel's position is read afresh every frame, so the lead holds even while the
            // barrel is moving.
            MovePlayerTo(barrel->transform().position().z + lead);
            Frames(1);
        }
    }
};

TEST_F(BarrelTest, AKickedBarrelFliesAheadAndGlows) {
    EXPECT_FALSE(barrel->Body->isKinematic());
    EXPECT_FLOAT_EQ(barrel->Body->mass(), 3.0f);
    EXPECT_FALSE(barrel->Col->isTrigger());
    EXPECT_EQ(barrel->gameObject().layer, engine::LayerMask::NameToLayer("NoPlayerCollision"));
    EXPECT_TRUE(barrel->TriggeredFX->enabled());
    // Far behind, so the barrel cannot blow up while its flight is watched.
    MovePlayerTo(-100.0f);
    Frames(20);
    EXPECT_GT(barrel->transform().position().z, 12.0f);
    // Half the road's width: the barrel must not have left it sideways.
    EXPECT_LE(std::abs(barrel->transform().position().x), 4.5f);
}

TEST_F(BarrelTest, ItBlowsUpOnlyOnceThePlayerIsMoreThanFiveAndAHalfPast) {
    Frames(10);
    // Held where it flew to, so only the player's lead changes.
    barrel->Body->SetKinematic(true);
    Trail(5.4f, 30);
    EXPECT_TRUE(barrel->Visual->activeSelf());
    EXPECT_FALSE(barrel->FX->activeSelf());
    // The limit lies between 5.4, which thirty frames did not set off, and 5.6, for which one
    // frame is enough. The extra frame after it lets the change take effect.
    Trail(5.6f, 1);
    Frames(1);
    EXPECT_FALSE(barrel->Visual->activeSelf());
    EXPECT_TRUE(barrel->FX->activeSelf());
    EXPECT_FALSE(barrel->Col->enabled());
    EXPECT_FALSE(barrel->_triggered);
}

TEST_F(BarrelTest, TheBlastFellsThePedestriansWithinSix) {
    BuildNavMesh();
    // A lead of 3 stays under the limit, so the barrel does not go off before Explode is called.
    Trail(3.0f, 10);
    const glm::vec3 at = barrel->transform().position();
    // About 3.6 units from the barrel, the root of 4 + 9, against 9 for the other one. The wide
    // margins matter because the barrel is still free to move during the frame that follows.
    game::PedestrianScript* close = Make(at + glm::vec3(2.0f, 0.0f, 3.0f), 0, -1.0f, 0);
    game::PedestrianScript* away = Make(at + glm::vec3(0.0f, 0.0f, 9.0f), 0, -1.0f, 0);
    Frames(1);
    barrel->Explode();
    EXPECT_TRUE(close->dead);
    EXPECT_FALSE(away->dead);
}

} // namespace
} // namespace hazards_test
