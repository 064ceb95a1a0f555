/*
 * Builds the mesh of a canvas and checks its triangles, vertices and batches against sizes worked
 * out by hand. Images, texts and masks are added under the canvas root, then Build updates the
 * canvas and has the UI service fill one mesh that the fixture keeps. Measure reduces that mesh to
 * an area and bounds, so fills and clipping can be checked without fixing how the shape is cut
 * into triangles. The canvas is drawn at half a pixel per unit, which is why areas and positions
 * are smaller than the sizes given to AddImage.
 */
#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

#include <cmath>
#include <limits>

namespace {

using engine::Image;
using engine::UiMesh;
using engine::UiVertex;
using uitest::UiTest;

// The bounds start inside out, so the first point replaces both of them. For a mesh without
// triangles they stay that way and must not be read as a rectangle.
struct MeshShape {
    float area = 0.0f;
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    int triangles = 0;
};

// Takes the corners three at a time through the index list. Overlapping triangles count twice,
// which the mask test uses to add up two images lying on top of each other.
MeshShape Measure(const UiMesh& mesh) {
    MeshShape shape;
    const auto& indices = mesh.indices();
    const auto& vertices = mesh.vertices();
    // Writing the condition as i + 2 avoids subtracting from an unsigned size, which would wrap
    // round for an empty mesh.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = vertices[indices[i]].position;
        const glm::vec2 b = vertices[indices[i + 1]].position;
        const glm::vec2 c = vertices[indices[i + 2]].position;
        // Half the cross product of two edges is the area of the triangle. The absolute value
        // makes the winding order irrelevant.
        shape.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        for (const glm::vec2 p : {a, b, c}) {
            shape.low = glm::min(shape.low, p);
            shape.high = glm::max(shape.high, p);
        }
        ++shape.triangles;
    }
    return shape;
}

class CanvasMeshTest : public UiTest {
protected:
    // The tests here step no frames, so the canvas is updated by hand before the mesh is built.
    // The result refers to the fixture's own mesh, and the next call replaces its contents.
    const UiMesh& Build() {
        canvas->ForceUpdate();
        world.GetService<engine::UiService>().BuildMesh(mesh);
        return mesh;
    }

    UiMesh mesh;
};

struct FillCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Image::FillMethod method;
    // An Image constant that suits the method, such as Left for a horizontal fill or RadialTop for
    // a radial one.
    int origin;
    bool clockwise;
    float amount;
    // The filled part of the rectangle, in fractions of it from the lower left.
    glm::vec2 low;
    // Low and high give the box around the filled part, which can be larger than the part itself.
    // A wedge of an eighth has the same box as a quarter but half its area.
    glm::vec2 high;
    float areaFraction;
};

class ImageFill : public CanvasMeshTest, public ::testing::WithParamInterface<FillCase> {};

// A 400 × 200 unit image at the canvas centre: 200 × 100 pixels from (170, 505).
TEST_P(ImageFill, CoversTheFilledPartOfTheRectangle) {
    const FillCase& fill = GetParam();
    Image& image = AddImage(root(), {0, 0}, {400, 200});
    image.type = Image::Type::Filled;
    image.fillMethod = fill.method;
    image.fillOrigin = fill.origin;
    image.fillClockwise = fill.clockwise;
    image.SetFillAmount(fill.amount);
    const MeshShape shape = Measure(Build());
    // The whole image covers 200 × 100 = 20000 square pixels, so a quarter fill should measure
    // 5000.
    EXPECT_NEAR(shape.area, 20000.0f * fill.areaFraction, 0.5f);
    // With nothing filled there are no points, and the bounds still hold their starting values.
    if (fill.areaFraction > 0.0f) {
        const glm::vec2 origin(170.0f, 505.0f);
        const glm::vec2 size(200.0f, 100.0f);
        EXPECT_NEAR(shape.low.x, origin.x + size.x * fill.low.x, 1e-2f);
        EXPECT_NEAR(shape.low.y, origin.y + size.y * fill.low.y, 1e-2f);
        EXPECT_NEAR(shape.high.x, origin.x + size.x * fill.high.x, 1e-2f);
        EXPECT_NEAR(shape.high.y, origin.y + size.y * fill.high.y, 1e-2f);
    }
}

using Method = Image::FillMethod;
// Radial amounts are measured on the rectangle scaled to a square, not in true angles. An eighth
// from the top therefore ends in the corner: a triangle 100 wide and 50 high covers 2500 pixels,
// an eighth of 20000. A true 45 degrees would cover only half of that.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(
        FillCase{"HorizontalFromLeft",
                 Method::Horizontal,
                 Image::Left,
                 true,
                 0.25f,
                 {0, 0},
                 {0.25f, 1},
                 0.25f},
        FillCase{"HorizontalFromRight",
                 Method::Horizontal,
                 Image::Right,
                 true,
                 0.25f,
                 {0.75f, 0},
                 {1, 1},
                 0.25f},
        FillCase{"VerticalFromBottom",
                 Method::Vertical,
                 Image::Bottom,
                 true,
                 0.5f,
                 {0, 0},
                 {1, 0.5f},
                 0.5f},
        FillCase{
            "VerticalFromTop", Method::Vertical, Image::Top, true, 0.3f, {0, 0.7f}, {1, 1}, 0.3f},
        FillCase{"RadialEighthFromTopClockwise",
                 Method::Radial360,
                 Image::RadialTop,
                 true,
                 0.125f,
                 {0.5f, 0.5f},
                 {1, 1},
                 0.125f},
        FillCase{"RadialQuarterFromTopClockwise",
                 Method::Radial360,
                 Image::RadialTop,
                 true,
                 0.25f,
                 {0.5f, 0.5f},
                 {1, 1},
                 0.25f},
        FillCase{"RadialHalfFromBottomCounterClockwise",
                 Method::Radial360,
                 Image::RadialBottom,
                 false,
                 0.5f,
                 {0.5f, 0},
                 {1, 1},
                 0.5f},
        FillCase{"RadialThreeQuartersFromLeftClockwise",
                 Method::Radial360,
                 Image::RadialLeft,
                 true,
                 0.75f,
                 {0, 0},
                 {1, 1},
                 0.75f},
        FillCase{
            "RadialFull", Method::Radial360, Image::RadialTop, true, 1.0f, {0, 0}, {1, 1}, 1.0f},
        FillCase{"Empty", Method::Radial360, Image::RadialTop, true, 0.0f, {0, 0}, {0, 0}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFillAmount, IsClampedToZeroToOne) {
    Image image;
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
    // NaN compares false with both limits, so a plain clamp would let it through. It has to become
    // 0.
    image.SetFillAmount(std::nanf(""));
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

TEST_F(CanvasMeshTest, ShapesAndGradientsReachTheVertices) {
    Image& card = AddImage(root(), {0, 0}, {400, 200});
    card.color = {1, 0, 0, 1};
    card.gradientBottom = glm::vec4(0, 0, 1, 1);
    card.cornerRadius = 30;
    Image& ring = AddImage(root(), {0, 500}, {200, 200});
    ring.sprite = engine::Sprite::Ring(20);
    AddImage(root(), {0, -500}, {200, 200});
    const UiMesh& built = Build();
    // Three images with four vertices each, in the order they were added: the card starts at 0,
    // the ring at 4 and the plain image at 8.
    ASSERT_EQ(built.vertices().size(), 12u);
    for (int i = 0; i < 4; ++i) {
        const UiVertex& vertex = built.vertices()[static_cast<size_t>(i)];
        // The canvas centre lies at y = 555 pixels, so this tells the upper corners from the lower
        // ones without relying on their order.
        const bool top = vertex.position.y > 555.0f;
        EXPECT_EQ(vertex.color, top ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 0, 255, 255));
        // The first two parts are half the size in canvas units, matching the corners at ±200 and
        // ±100 in local. The third is the corner radius and the fourth the ring's thickness, 0 for
        // a filled shape.
        EXPECT_EQ(vertex.shape, glm::vec4(200, 100, 30, 0));
        EXPECT_EQ(glm::abs(vertex.local), glm::vec2(200, 100));
    }
    // A radius of at least half the 200 unit side makes the square a circle. The plain image below
    // carries a negative radius instead.
    EXPECT_GE(built.vertices()[4].shape.z, 100.0f);
    EXPECT_EQ(built.vertices()[4].shape.w, 20.0f);
    EXPECT_LT(built.vertices()[8].shape.z, 0.0f);
}

TEST_F(CanvasMeshTest, MaskClipsWhatIsBelowIt) {
    engine::RectTransform& window = AddRect(root(), {0, 0}, {200, 200}, "Window");
    window.gameObject().AddComponent<engine::RectMask>();
    // Twice as wide as the window, so the mask keeps the middle 200 × 200 units, which are 100 ×
    // 100 pixels.
    AddImage(window.transform(), {0, 0}, {400, 200});
    AddImage(root(), {0, 0}, {400, 200});
    canvas->ForceUpdate();
    engine::UiService& ui = world.GetService<engine::UiService>();
    ui.BuildMesh(mesh);
    const MeshShape both = Measure(mesh);
    // Half of the masked image plus all of the unmasked one.
    EXPECT_NEAR(both.area, 10000.0f + 20000.0f, 0.5f);
    // Clipped away, the pointer does not hit it either.
    const auto hits = ui.RaycastAll(Screen({150, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().gameObject->transform().parent(), &root());
}

TEST_F(CanvasMeshTest, GroupAlphaMultipliesAndZeroDrawsNothing) {
    engine::RectTransform& panel = AddRect(root(), {0, 0}, {400, 400}, "Panel");
    auto* group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    Image& image = AddImage(panel.transform(), {0, 0}, {100, 100});
    image.color = {1, 1, 1, 0.8f};
    group->alpha = 0.5f;
    // The image's 0.8 times the group's 0.5 is 0.4, which is 102 out of 255.
    EXPECT_EQ(Build().vertices().at(0).color.w, 102);
    group->alpha = 0.0f;
    // A fully transparent group adds no vertices at all, and the rebuild must also drop those of
    // the previous mesh.
    EXPECT_TRUE(Build().vertices().empty());
}

TEST_F(CanvasMeshTest, TexturesSplitBatchesOnlyWhereTheyChange) {
    AddImage(root(), {0, 800}, {100, 100});
    auto& label = *AddRect(root(), {0, 600}, {600, 100}).gameObject().AddComponent<engine::Text>();
    label.SetText("Hi");
    auto& raw =
        *AddRect(root(), {0, 400}, {100, 100}).gameObject().AddComponent<engine::RawImage>();
    raw.texture = engine::Texture::SolidColor({0, 1, 0, 1});
    AddImage(root(), {0, 200}, {100, 100});
    auto& second = *AddRect(root(), {0, 0}, {600, 100}).gameObject().AddComponent<engine::Text>();
    second.SetText("Yo");
    const UiMesh& built = Build();
    // Five elements make three batches. A plain image needs no texture of its own and joins the
    // text next to it, so only the raw image in the middle forces a change, once on the way in and
    // once on the way out.
    ASSERT_EQ(built.batches().size(), 3u);
    EXPECT_EQ(built.batches()[0].texture, label.font->atlas().texture().get());
    EXPECT_EQ(built.batches()[1].texture, raw.texture.get());
    EXPECT_EQ(built.batches()[2].texture, label.font->atlas().texture().get());
    // The last batch must end where the index list ends, or some triangles would never be drawn.
    EXPECT_EQ(built.batches()[2].firstIndex + built.batches()[2].indexCount,
              built.indices().size());
}

TEST_F(CanvasMeshTest, EmojiSpriteDrawsFromTheAtlas) {
    Image& coin = AddImage(root(), {0, 0}, {300, 100});
    coin.sprite = engine::Sprite::Emoji("🪙");
    coin.preserveAspect = true;
    // Asserted rather than expected, because the atlas is dereferenced further down and an empty
    // sprite may have none.
    ASSERT_FALSE(coin.sprite.empty());
    const UiMesh& built = Build();
    ASSERT_EQ(built.vertices().size(), 4u);
    const UiVertex& corner = built.vertices()[0];
    EXPECT_EQ(corner.mode, static_cast<float>(engine::UiDrawMode::PremultipliedTexture));
    const MeshShape shape = Measure(built);
    // Kept to the emoji's own aspect inside the 150 × 50 pixel box.
    EXPECT_NEAR(shape.high.y - shape.low.y, 50.0f, 1e-3f);
    // The height fills the box at 50 pixels, so the width divided by 50 is the aspect ratio.
    // Stretched to the box it would be 3.
    EXPECT_NEAR((shape.high.x - shape.low.x) / 50.0f, coin.sprite.aspect(), 1e-3f);
    const engine::Texture& atlas = *coin.sprite.texture();
    const int side = atlas.width();
    for (const UiVertex& vertex : built.vertices()) {
        // Texture coordinates are held against the atlas width in texels, not against 1.
        EXPECT_GE(vertex.uv.x, 0.0f);
        EXPECT_LE(vertex.uv.x, static_cast<float>(side));
    }
    // Text that is not an emoji gives an empty sprite, which callers can test for.
    EXPECT_TRUE(engine::Sprite::Emoji("abc").empty());
}

} // namespace
