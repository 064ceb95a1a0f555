#pragma once

#include "content/street/BulletTemplate.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/GCM.h"
#include "game/street/BulletScript.h"
#include "game/street/CopScript.h"
#include "game/street/StreetScene.h"

#include <string>
#include <vector>

namespace cops_test {

// The street scene with a navmesh, a player standing at z = 0 and cops from the real template.
struct CopFixture : street_test::StreetScene {
    void SetUp() override {
        StreetScene::SetUp();
        game::GCM::sfm = 1.0f;
        game::GCM::SetCl(0);
        BuildNavMesh();
    }

    void TearDown() override {
        game::GCM::SetCl(0);
        StreetScene::TearDown();
    }

    // A standing cop facing the player, through its first frame, with its agent on as a chase
    // leaves it.
    game::CopScript* ChasingCop(const glm::vec3 position) {
        game::PedestrianScript* ped = Make(position, 0, -1, 0, game::COP_TEMPLATE);
        Frames(1);
        EnableAgent(*ped);
        return ped->GetComponent<game::CopScript>();
    }

    std::vector<engine::GameObject*> Bullets() const {
        return world.FindGameObjectsWithTag(content::street::BULLET_TAG);
    }

    // Bullets fired over the next `seconds`, each counted once however long it flies.
    int ShotsDuring(const float seconds) {
        int shots = 0;
        for (int frame = 0; frame < FramesFor(seconds); ++frame) {
            Frames(1);
            for (engine::GameObject* bullet : Bullets()) {
                if (bullet->name != COUNTED) {
                    bullet->name = COUNTED;
                    ++shots;
                }
            }
        }
        return shots;
    }

    static bool AimShown(const game::CopScript& cop) {
        return cop.aim && cop.aim->gameObject().activeSelf();
    }

    static constexpr const char* COUNTED = "Counted Bullet";

    static int FramesFor(const float seconds) { return static_cast<int>(seconds * 60.0f); }
};

} // namespace cops_test
