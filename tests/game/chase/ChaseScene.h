/*
 * Gives tests a ready street: SetUp adds a game manager, a layer of text labels and the effects to
 * the base scene, then builds the navmesh and runs one frame. Tests spawn pedestrians through
 * Walker, advance time in frames or seconds, and read the outcome from the labels, the reaction
 * objects and the death counter. The death hook, the hidden-mode list and the Playing flag are
 * static and outlive a world, so SetUp sets all three and TearDown clears the hook and the list
 * before the base scene goes down.
 */
#pragma once

#include "content/feedback/FeedbackObjects.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/core/GCM.h"
#include "game/feedback/FX.h"
#include "game/hud/PlusPointScript.h"
#include "game/street/StreetScene.h"
#include "support/PrefsFolder.h"

#include <cmath>

namespace chase_test {

// The street scene with its navmesh, a game manager for the earnings, a layer of rising
// texts, and a player whose death only marks it dead and counts.
struct ChaseScene : street_test::StreetScene {
    static constexpr int LABELS = 4;

    testing_support::PrefsFolder folder;
    game::GCM* gcm = nullptr;
    game::PlusPointScript* plusPoints = nullptr;
    game::FX* fx = nullptr;
    int playerDeaths = 0;

    void SetUp() override {
        StreetScene::SetUp();
        gcm = world.CreateGameObject("GameManager")->AddComponent<game::GCM>();
        MakePlusPoints();
        fx = &content::feedback::BuildFX(world);
        BuildNavMesh();
        game::PlayerScript::actions.die = [this](game::PlayerScript& dying, bool) {
            dying.dead = true;
            ++playerDeaths;
        };
        game::PedestrianScript::PedestrianInHiddenMode.clear();
        game::GCM::Playing = true;
        Frames(1);
    }

    void TearDown() override {
        // The hook captured this fixture, so a call after the fixture is gone would write to a
        // destroyed object.
        game::PlayerScript::actions.die = nullptr;
        game::PedestrianScript::PedestrianInHiddenMode.clear();
        StreetScene::TearDown();
    }

    // Labels are created inactive, so one counts as showing only after something activates it. The
    // script is added last, when the layer already has its children.
    void MakePlusPoints() {
        engine::Screen::SetSize(540, 1110);
        engine::GameObject* eye = world.CreateGameObject("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        engine::Canvas& canvas = engine::CreateCanvas(world);
        engine::RectTransform& layer = engine::CreateUiObject("Layer", canvas.transform());
        for (int i = 0; i < LABELS; ++i) {
            engine::RectTransform& label = engine::CreateUiObject("Label", layer.transform());
            label.gameObject().AddComponent<engine::Text>();
            label.gameObject().AddComponent<engine::CanvasGroup>();
            label.gameObject().SetActive(false);
        }
        plusPoints = layer.gameObject().AddComponent<game::PlusPointScript>();
    }

    // The texts of the labels now showing.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> shown;
        for (int i = 0; i < plusPoints->transform().childCount(); ++i) {
            const engine::GameObject& label = plusPoints->transform().GetChild(i)->gameObject();
            if (label.activeSelf()) {
                shown.push_back(label.GetComponent<engine::Text>()->text());
            }
        }
        return shown;
    }

    // Looks at the direct children's own active flags, so an inactive parent does not hide them
    // here; no children gives false.
    static bool AnyShowing(const engine::Transform& reactions) {
        for (int i = 0; i < reactions.childCount(); ++i) {
            if (reactions.GetChild(i)->gameObject().activeSelf()) {
                return true;
            }
        }
        return false;
    }

    // A forward of -1 walks towards lower z, where the player is, and 1 walks away from it.
    game::PedestrianScript* Walker(glm::vec3 position, float forward = -1.0f, int look = 0) {
        game::PedestrianScript* pedestrian = Make(position, 1, forward, look);
        EnableAgent(*pedestrian);
        return pedestrian;
    }

    // Rounds to the nearest frame at 60 a second, so 3.1 s gives 186 frames even if the float
    // product lands just under.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    engine::NavMeshAgent& Agent(game::PedestrianScript& pedestrian) {
        return *pedestrian.GetComponent<engine::NavMeshAgent>();
    }

    // Runs the chase until its leap starts, or gives up after `seconds`.
    bool ChaseUntilTheLeap(game::PedestrianScript& chaser, float seconds = 5.0f) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (chaser.jumping) {
                return true;
            }
            Frames(1);
        }
        // Covers a leap that began in the last frame, which the check at the top of the loop no
        // longer sees.
        return chaser.jumping;
    }
};

} // namespace chase_test
