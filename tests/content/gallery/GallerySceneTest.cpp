/*
 * Loads the gallery scene into an empty world and checks that it holds a body for each style and
 * that one Show call on the stepper reaches every animator.
 */
#include "content/gallery/GalleryScene.h"

#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterClips.h"
#include "content/gallery/ClipStepper.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/World.h"
#include "game/characters/CharacterBody.h"

#include <gtest/gtest.h>

namespace {

TEST(GalleryScene, ShowsEveryBodyStyleAndStepsThemAllThroughTheClips) {
    engine::World world;
    content::gallery::RegisterGalleryScene();
    world.RequestSceneLoad("gallery");
    // The load is only requested above; these steps carry it out, so the lookups must come after
    // them.
    world.StepFixed(2);

    const auto bodies = world.FindObjectsOfType<game::CharacterBody>();
    EXPECT_EQ(bodies.size(), content::characters::Bodies().All().size());
    auto* stepper = world.FindObjectOfType<content::gallery::ClipStepper>();
    ASSERT_NE(stepper, nullptr);

    const auto humanClips = content::characters::Clips().HumanClips();
    // With 40 clips, -1 has to become 39.
    stepper->Show(-1);
    EXPECT_EQ(stepper->shown(), static_cast<int>(humanClips.size()) - 1) << "stepping back wraps";
    stepper->Show(7);
    world.StepFixed(1);
    int humans = 0;
    for (const engine::Animator* animator : world.FindObjectsOfType<engine::Animator>()) {
        const auto* own =
            dynamic_cast<const engine::AnimatorOverrideController*>(animator->controller().get());
        ASSERT_NE(own, nullptr);
        // rfind from position 0 can match only at the start, so this tests for the prefix.
        if (own->Get("Show")->name().rfind("Dog", 0) != 0) {
            EXPECT_EQ(own->Get("Show"), humanClips[7].get());
            ++humans;
        }
    }
    // The count proves that the check above really ran for every human and was skipped just once.
    EXPECT_EQ(humans, static_cast<int>(bodies.size()) - 1) << "everyone but the dog";
}

} // namespace
