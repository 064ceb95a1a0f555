/*
 * Checks a spring glove that is fired by a plate in the street. SetUp places the glove, moves its
 * plate to a known spot and runs one frame; StepOn then puts a pedestrian on the plate, and the
 * tests read the glove's fired flag, the plate's collider and the spring's stretch. A last test
 * asks the plate's own rule which root tags count as a press.
 */
#include "HazardScene.h"
#include "engine/physics/Collider.h"
#include "game/street/GloveButtonScript.h"
#include "game/street/SpringGloveScript.h"

#include <gtest/gtest.h>

namespace hazards_test {
namespace {

using content::street::SPRING_GLOVE_TEMPLATE;

// The plate lies 4 further along z than the glove, which SetUp places at z 10.
constexpr glm::vec3 PLATE_AT{1.0f, 0.0f, 14.0f};

struct SpringGloveTest : HazardScene {
    game::SpringGloveScript* glove = nullptr;
    game::GloveButtonScript* plate = nullptr;

    void SetUp() override {
        HazardScene::SetUp();
        glove = Place<game::SpringGloveScript>(SPRING_GLOVE_TEMPLATE, {0.0f, 0.0f, 10.0f}, 90.0f);
        ASSERT_NE(glove, nullptr);
        // The plate is moved before the first frame runs, so no frame sees it at its template
        // position.
        glove->button->SetPosition(PLATE_AT);
        plate = glove->button->gameObject().GetComponent<game::GloveButtonScript>();
        ASSERT_NE(plate, nullptr);
        Frames(1);
    }

    // A pedestrian stepping onto the plate, chasing or not.
    game::PedestrianScript* StepOn(const bool chasing) {
        // The pedestrian starts 5 beyond the plate and gets one frame there, so its chasing flag
        // is already set when it is moved onto the plate. The two frames afterwards let the
        // contact be noticed.
        game::PedestrianScript* ped = Make(PLATE_AT + glm::vec3(0.0f, 0.0f, 5.0f), 1, -1.0f, 0);
        Frames(1);
        ped->chasing = chasing;
        ped->transform().SetPosition(PLATE_AT);
        Frames(2);
        return ped;
    }

    // The spring stretches along its local z: 1 at rest and about 12 once the glove is out.
    float SpringStretch() const { return glove->spring->localScale().z; }
};

TEST_F(SpringGloveTest, AWalkerOnThePlateDoesNotFireIt) {
    StepOn(false);
    Frames(60);
    EXPECT_FALSE(glove->once);
    EXPECT_TRUE(plate->myCol->enabled());
    EXPECT_FLOAT_EQ(SpringStretch(), 1.0f);
}

TEST_F(SpringGloveTest, AChaserOnThePlateShootsTheGloveAcrossTheStreet) {
    // Taken before the shot, because the glove's position changes as soon as it fires.
    const glm::vec3 restingGlove = glove->glove->position();
    StepOn(true);
    EXPECT_TRUE(glove->once);
    EXPECT_FALSE(plate->myCol->enabled());
    Frames(180);
    EXPECT_NEAR(SpringStretch(), 12.0f, 0.1f);
    // Turned +90°, the glove punches along +x from the curb at -x.
    EXPECT_LT(restingGlove.x, -3.5f);
    EXPECT_GT(glove->glove->position().x, 2.0f);
    EXPECT_LT(glove->button->GetChild(0)->localPosition().y, 0.0f) << "the plate sinks";
}

TEST_F(SpringGloveTest, AGloveFiresOnceAndStaysOut) {
    StepOn(true);
    Frames(200);
    // After 200 frames the glove has come to rest, so the exact comparison below catches even a
    // slight movement.
    const glm::vec3 extended = glove->glove->position();
    // A second chaser meets a plate that is off; firing by hand does nothing either.
    StepOn(true);
    glove->StartRoutine(glove->Hit());
    Frames(30);
    EXPECT_EQ(glove->glove->position(), extended);
    EXPECT_NEAR(SpringStretch(), 12.0f, 0.1f);
}

TEST_F(SpringGloveTest, WhatPressesThePlate) {
    engine::GameObject* runner = world.CreateGameObject("Runner");
    auto* volume = runner->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
    const struct {
        const char* rootTag;
        bool presses;
    } cases[] = {{"Player", true}, {"ally", true}, {"Untagged", false}, {"bullet", false}};
    for (const auto& row : cases) {
        // The same collider is retagged for each row, so the tag is the only thing that can change
        // the answer.
        runner->tag = row.rootTag;
        EXPECT_EQ(game::GloveButtonScript::Presses(*volume), row.presses) << row.rootTag;
    }
}

} // namespace
} // namespace hazards_test
