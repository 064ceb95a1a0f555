/*
 * Tests who sees a change to a material or a mesh, in a world with no window or render service.
 * sharedMaterial gives the object that several renderers hold together, while material gives a
 * renderer its own copy, made on first use; a mesh filter's sharedMesh and mesh divide in the same
 * way. The remaining tests check that properties set by name reach the material's fields and that
 * bounds follow the transform.
 */
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

namespace {

using engine::Material;
using engine::MeshRenderer;

class MaterialSharing : public ::testing::Test {
protected:
    // Only the pointer is copied, so two calls with the same material give two renderers that
    // share it.
    MeshRenderer* AddRenderer(std::shared_ptr<Material> material) {
        engine::GameObject* object = world.CreateGameObject("Box");
        object->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
        return object->AddComponent<MeshRenderer>(std::move(material));
    }

    engine::World world;
    std::shared_ptr<Material> red = std::make_shared<Material>("Red", glm::vec4(1, 0, 0, 1));
};

TEST_F(MaterialSharing, TheSharedMaterialChangesEveryRendererThatUsesIt) {
    MeshRenderer* first = AddRenderer(red);
    MeshRenderer* second = AddRenderer(red);
    first->sharedMaterial()->color = {0, 1, 0, 1};
    EXPECT_EQ(second->sharedMaterial()->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(MaterialSharing, TheMaterialIsThisRenderersOwnCopyFromTheFirstUse) {
    MeshRenderer* first = AddRenderer(red);
    MeshRenderer* second = AddRenderer(red);
    // This first call makes the copy and puts it in the place of red, so sharedMaterial stops
    // returning red for this renderer as well.
    Material& own = first->material();
    own.color = {0, 0, 1, 1};
    EXPECT_EQ(&first->material(), &own) << "made once, then reused";
    EXPECT_EQ(red->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(second->sharedMaterial(), red);
    EXPECT_NE(first->sharedMaterial(), red);
    red->color = {1, 1, 0, 1};
    EXPECT_EQ(first->material().color, glm::vec4(0, 0, 1, 1)) << "the copy no longer follows";
}

TEST_F(MaterialSharing, SettingASharedMaterialAgainEndsTheOwnCopy) {
    MeshRenderer* renderer = AddRenderer(red);
    renderer->material().color = {0, 0, 1, 1};
    renderer->SetSharedMaterial(red);
    // Has to make a new copy. If the renderer still believed that it owned its material, this
    // would write straight into red and the check below would fail.
    renderer->material().color = {0, 1, 1, 1};
    EXPECT_EQ(red->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(MaterialSharing, NamedPropertiesReachTheirFields) {
    Material material;
    material.SetColor("_EmissionColor", {0.5f, 0.1f, 0.0f, 1.0f});
    material.SetFloat("_Metallic", 0.8f);
    material.SetTextureOffset("_MainTex", {0.0f, -0.25f});
    EXPECT_EQ(material.emissionColor, glm::vec4(0.5f, 0.1f, 0.0f, 1.0f));
    EXPECT_EQ(material.GetFloat("_Metallic"), 0.8f);
    EXPECT_EQ(material.textureOffset, glm::vec2(0.0f, -0.25f));
    material.SetColor("_NoSuchColor", glm::vec4(0.0f));
    EXPECT_EQ(material.color, glm::vec4(1.0f)) << "an unknown name changes nothing";
}

TEST_F(MaterialSharing, AFiltersOwnMeshIsACopyOfTheSharedOne) {
    engine::GameObject* object = world.CreateGameObject("Box");
    auto* filter = object->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    const std::shared_ptr<engine::Mesh> shared = filter->sharedMesh();
    // Emptying the copy would empty the shared mesh too if both were the same object.
    filter->mesh()->SetVertices({});
    EXPECT_FALSE(shared->vertices().empty());
    EXPECT_NE(filter->sharedMesh(), shared);
}

TEST_F(MaterialSharing, BoundsFollowTheTransform) {
    MeshRenderer* renderer = AddRenderer(red);
    renderer->transform().SetPosition({10, 0, 0});
    renderer->transform().SetLocalScale({2, 4, 2});
    const engine::Bounds box = renderer->bounds();
    EXPECT_EQ(box.center, glm::vec3(10, 0, 0));
    // The unit cube's half size is 0.5, so a scale of (2, 4, 2) gives (1, 2, 1).
    EXPECT_EQ(box.extents, glm::vec3(1, 2, 1));
}

} // namespace
