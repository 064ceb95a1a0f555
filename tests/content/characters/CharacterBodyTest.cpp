/*
 * Builds characters from the registered body styles and checks the parts they draw: where they
 * stand, and what a style swap, a blend weight, an own material or a running animator does to
 * them. Tests get their body from BuildCharacterModel, mostly by way of Model, then look parts up
 * by name with FindPart or collect the renderers among its children. The styles come from the
 * shared Bodies() registry, while the world and its objects are new for each test.
 */
#include "game/characters/CharacterBody.h"

#include "CharacterFixture.h"
#include "content/characters/BodyShape.h"
#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterModel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <set>
#include <string>

namespace characters_test {
namespace {

using content::characters::Bodies;
using game::BodyStylePointer;
using game::CharacterBody;

class CharacterBodyTest : public CharacterFixture {
protected:
    CharacterBody& Model(BodyStylePointer style) {
        engine::GameObject* model = world.CreateGameObject("model");
        return content::characters::BuildCharacterModel(*model, std::move(style));
    }

    // The box around every part the body draws, in the world.
    static engine::Bounds Extent(const CharacterBody& body) {
        engine::Bounds all;
        // The first box replaces the default one instead of growing it, so the result covers drawn
        // parts only. A body with no renderers gives back the default box.
        bool first = true;
        for (const engine::MeshRenderer* renderer :
             body.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Bounds box = renderer->bounds();
            if (first) {
                all = box;
                first = false;
            } else {
                all.Encapsulate(box);
            }
        }
        return all;
    }
};

TEST_F(CharacterBodyTest, EveryStyleStandsOnTheGroundAtItsHeight) {
    std::set<std::string> names;
    for (const BodyStylePointer& style : Bodies().All()) {
        // insert reports false in second when the name is already in the set, which catches two
        // styles with one name.
        EXPECT_TRUE(names.insert(style->name).second) << style->name << " twice";
        CharacterBody& body = Model(style);
        const engine::Bounds extent = Extent(body);
        const bool dog = style == Bodies().dog;
        EXPECT_NEAR(extent.min().y, 0.0f, 0.05f) << style->name << " does not stand on the ground";
        // With the feet at y 0 the top is the height. Dividing by the scale lets one range serve
        // all sizes: a top of 1.98 at scale 1.1 counts as 1.8. The width below is not divided, so
        // its limit holds for the scaled body.
        const float top = extent.max().y / style->scale;
        EXPECT_GT(top, dog ? 0.55f : 1.6f) << style->name;
        EXPECT_LT(top, dog ? 0.9f : 2.2f) << style->name;
        EXPECT_LT(extent.size().x, dog ? 0.35f : 0.9f) << style->name << " is too wide";
        // Ends the use of body: the reference dangles from here on, and the next style starts
        // without this one beside it.
        world.DestroyImmediate(&body.gameObject());
    }
}

TEST_F(CharacterBodyTest, SwappingTheStyleSwapsEveryPart) {
    CharacterBody& body = Model(Bodies().player);
    ASSERT_NE(body.FindPart("Glove L"), nullptr);
    EXPECT_EQ(body.FindPart("Glove L")->transform().parent(),
              body.GetComponent<engine::Rig>()->bone(HumanBone::LeftHand));
    engine::GameObject* glove = body.FindPart("Glove L");
    // The Ref can still be tested once the object is destroyed, which the raw pointer cannot.
    const engine::Ref<engine::GameObject> oldGlove(glove);

    body.SetStyle(Bodies().cop);
    EXPECT_EQ(body.FindPart("Glove L"), nullptr) << "cops have bare hands";
    EXPECT_NE(body.FindPart("Cap"), nullptr);
    EXPECT_EQ(body.style(), Bodies().cop);
    // The old glove is checked only after a step, while the lookups above must be right as soon as
    // SetStyle returns.
    world.StepFixed(1);
    EXPECT_FALSE(oldGlove) << "the old parts are gone";
    // One renderer for each part of the new style; a part left over from the player would push the
    // count too high.
    EXPECT_EQ(body.gameObject().GetComponentsInChildren<engine::MeshRenderer>().size(),
              Bodies().cop->parts.size());
}

TEST_F(CharacterBodyTest, MuscleWeightThickensTheLimbsOnly) {
    CharacterBody& body = Model(Bodies().muscle);
    const auto width = [&body](const char* part) {
        return body.FindPart(part)->transform().localScale().x;
    };
    const float arm = width("Upper Arm L");
    const float head = width("Head");
    // An arm width of 0.10 has to grow past 0.12 here, while the head keeps its width.
    body.SetBlendShapeWeight(0, 60.0f);
    EXPECT_GT(width("Upper Arm L"), arm * 1.2f);
    EXPECT_FLOAT_EQ(width("Head"), head);
    // Weight 0 must restore the starting width, so the scale has to come from the part's base size
    // and not from its current one.
    body.SetBlendShapeWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(width("Upper Arm L"), arm);
    body.SetBlendShapeWeight(3, 50.0f);
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(3), 0.0f);
}

TEST_F(CharacterBodyTest, OwnMaterialRepaintsTheShirtOnly) {
    CharacterBody& body = Model(Bodies().man);
    const auto drawn = [&body](const char* part) {
        return body.FindPart(part)->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    };
    // Read before the override so there is something to compare the untouched part with.
    const auto pants = drawn("Thigh L");
    auto keyGuy = std::make_shared<engine::Material>("key guy", glm::vec4(1.0f, 0.9f, 0.1f, 1.0f));
    body.SetMaterial(keyGuy);
    EXPECT_EQ(drawn("Chest"), keyGuy);
    EXPECT_EQ(body.material(), keyGuy);
    EXPECT_EQ(drawn("Thigh L"), pants);

    body.SetStyle(Bodies().woman);
    EXPECT_EQ(drawn("Chest"), keyGuy) << "the character keeps its own clothes over a new body";
    // Null takes the override off, and the shirt falls back to the material of the current style,
    // the woman, not of the man it began with.
    body.SetMaterial(nullptr);
    EXPECT_EQ(drawn("Chest"), Bodies().woman->MaterialFor(game::BodyColor::Shirt));
}

TEST_F(CharacterBodyTest, PartsRideTheirBonesThroughTheAnimation) {
    engine::GameObject* root = world.CreateGameObject("character");
    engine::GameObject* model = world.CreateGameObject("model", &root->transform());
    CharacterBody& body = content::characters::BuildCharacterModel(*model, Bodies().man);
    // The animator sits on the root and is given no rig, so it has to find the one on the model
    // below it.
    auto* animator =
        root->AddComponent<engine::Animator>(content::characters::PlayerAnimatorController());
    animator->SetFloat("vel", 2.0f);
    // Taken before any step. Nine steps are 0.15 seconds, enough for the foot to travel more than
    // 0.1.
    const glm::vec3 standing = body.FindPart("Foot L")->transform().position();
    world.StepFixed(9);
    EXPECT_GT(glm::distance(body.FindPart("Foot L")->transform().position(), standing), 0.1f);
}

TEST_F(CharacterBodyTest, AStyleForAnotherRigShowsNothing) {
    CharacterBody& body = Model(Bodies().man);
    body.SetStyle(Bodies().dog);
    // Counted without a world step: the man's parts must be out of the child search once SetStyle
    // returns.
    EXPECT_EQ(body.gameObject().GetComponentsInChildren<engine::MeshRenderer>().size(), 0u);
    body.SetStyle(nullptr);
    EXPECT_EQ(body.FindPart("Head"), nullptr);
}

} // namespace
} // namespace characters_test
