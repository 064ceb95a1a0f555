/*
 * Places text in a scene, draws a frame and judges it by the colours of the pixels read back.
 * Texts and settings have to be in place before Draw, because both Matching and the draw-call
 * count describe the frame drawn last. The placement cases compare the bright pixels with a
 * rectangle that ProjectedBlock works out separately from the text's layout and world matrix. The
 * other tests use the same scan to check depth, outline, transparency, fog, batching, culling and
 * text on a canvas.
 */
#include "../render/GlFixture.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiService.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace {

using render_test::GlFixture;

constexpr glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 WHITE{1.0f};
constexpr glm::vec3 AHEAD{0.0f, 0.0f, 5.0f};

// A box of whole pixels with both corners inclusive. It starts inside out, so the first pixel
// added replaces both corners. Check empty() before size(), which is a large negative number while
// nothing has been added.
struct PixelBounds {
    glm::ivec2 low{1 << 20};
    glm::ivec2 high{-1};
    int count = 0;
    bool empty() const { return count == 0; }
    // The 1 counts the last pixel too: columns 10 to 12 are 3 wide.
    glm::ivec2 size() const { return high - low + 1; }
};

// Texts drawn in the 3D scene by a real renderer, read back from the offscreen frame.
class WorldTextRender : public GlFixture {
protected:
    // With the camera unturned at the origin, texts at positive z are in view, and a black
    // backdrop can never pass Bright.
    WorldTextRender() { camera = &AddCamera({0, 0, 0}, {0, 0, 0}, BLACK); }

    engine::Text& AddText(const std::string& content, glm::vec3 position, float fontSize = 100.0f) {
        engine::GameObject* object = world.CreateGameObject("Label");
        object->transform().SetPosition(position);
        auto* text = object->AddComponent<engine::Text>();
        text->SetText(content);
        text->fontSize = fontSize;
        // ProjectedBlock takes the transform's position as the middle of the block, which holds
        // only for centred text.
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->color = WHITE;
        return *text;
    }

    // The bounds of every pixel that matches.
    PixelBounds Matching(bool (*matches)(glm::ivec4)) const {
        // The predicate is a plain function pointer, so a lambda passed in cannot capture
        // anything. If no pixel matches, the bounds come back empty.
        PixelBounds bounds;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (matches(Pixel(x, y))) {
                    bounds.low = glm::min(bounds.low, glm::ivec2(x, y));
                    bounds.high = glm::max(bounds.high, glm::ivec2(x, y));
                    ++bounds.count;
                }
            }
        }
        return bounds;
    }

    // All three channels must be high, so white ink counts but a red wall, green fill or blue
    // outline does not. Dim pixels at the edges of glyphs are left out as well.
    static bool Bright(glm::ivec4 pixel) { return pixel.x > 200 && pixel.y > 200 && pixel.z > 200; }

    // The text's laid-out block projected to the screen.
    PixelBounds ProjectedBlock(engine::Text& text) const {
        // Half the size, because the corners below lie at plus and minus this distance from the
        // centre.
        const glm::vec2 half = text.layout().size * 0.5f * engine::Text::WORLD_UNITS_PER_SIZE_UNIT;
        const glm::mat4& toWorld = text.transform().localToWorldMatrix();
        PixelBounds bounds;
        // All four corners are needed: under a rotation any of them may be the outermost, and a
        // quarter turn swaps the block's width and height on screen.
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
            const glm::vec3 world(toWorld * glm::vec4(corner * half, 0.0f, 1.0f));
            // The cast drops the fraction, so a corner can be almost a pixel off; the test's
            // margin of 2 allows for that.
            const glm::ivec2 pixel(glm::vec2(camera->WorldToScreenPoint(world)));
            bounds.low = glm::min(bounds.low, pixel);
            bounds.high = glm::max(bounds.high, pixel);
            // Counts corners here, not pixels, so it ends at 4 and the block is never empty.
            ++bounds.count;
        }
        return bounds;
    }

    engine::Camera* camera = nullptr;
};

struct PlacementCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters and
    // digits.
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 scale;
};

// GoogleTest prints a failing parameter with this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const PlacementCase& placement) {
    return out << placement.name;
}

// The parameter interface is added on its own because the fixture already brings in the GoogleTest
// base class, which must not be inherited twice.
class WorldTextPlacement : public WorldTextRender,
                           public ::testing::WithParamInterface<PlacementCase> {};

// The ink must fill most of the block the transform puts on screen and never leave it, so a
// lost rotation, scale or offset shows as ink in the wrong place or the wrong shape.
TEST_P(WorldTextPlacement, InkFillsTheProjectedBlockOfTheWholeWorldMatrix) {
    const PlacementCase& placement = GetParam();
    engine::Text& text = AddText("HHH", placement.position);
    text.transform().SetEulerAngles(placement.euler);
    text.transform().SetLocalScale(placement.scale);
    Draw();
    const PixelBounds ink = Matching(&WorldTextRender::Bright);
    const PixelBounds block = ProjectedBlock(text);
    // Stops here when nothing was drawn, since the sizes below mean nothing for empty bounds.
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.low.x, block.low.x - 2);
    EXPECT_GE(ink.low.y, block.low.y - 2);
    EXPECT_LE(ink.high.x, block.high.x + 2);
    EXPECT_LE(ink.high.y, block.high.y + 2);
    // Letters do not fill their line box, so a third is enough: a block 90 pixels wide needs ink
    // at least 30 wide.
    EXPECT_GE(ink.size().x, block.size().x / 3) << "ink " << ink.size().x << " wide";
    EXPECT_GE(ink.size().y, block.size().y / 3) << "ink " << ink.size().y << " tall";
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, WorldTextPlacement,
    ::testing::Values(PlacementCase{"Ahead", AHEAD, {0, 0, 0}, {1, 1, 1}},
                      PlacementCase{"OffToTheSide", {-0.8f, 0.9f, 6.0f}, {0, 0, 0}, {1, 1, 1}},
                      PlacementCase{"StretchedWide", AHEAD, {0, 0, 0}, {1.6f, 0.5f, 1}},
                      PlacementCase{"TurnedUpright", AHEAD, {0, 0, 90}, {1, 1, 1}},
                      PlacementCase{"LaidBackOnAFloor", {0, -1.0f, 5.0f}, {60, 0, 0}, {1, 1, 1}}),
    [](const auto& info) { return info.param.name; });

struct OcclusionCase {
    const char* name;
    // The wall is one unit thick and its centre lies half a unit further: 3.0 puts it from z 3 to
    // 4, before the text at 5, and 6.0 puts it from 6 to 7, behind.
    float boxDepth;
    bool textVisible;
};

std::ostream& operator<<(std::ostream& out, const OcclusionCase& occlusion) {
    return out << occlusion.name;
}

class WorldTextDepth : public WorldTextRender,
                       public ::testing::WithParamInterface<OcclusionCase> {};

TEST_P(WorldTextDepth, TextIsHiddenOnlyByWhatIsInFrontOfIt) {
    AddText("HHH", AHEAD);
    // A red wall whose near face is at `boxDepth`, wide enough to cover the text.
    AddMesh(engine::Primitives::Cube(), {0.0f, 0.0f, GetParam().boxDepth + 0.5f},
            Unlit({1.0f, 0.0f, 0.0f, 1.0f}), {6.0f, 6.0f, 1.0f});
    Draw();
    EXPECT_EQ(!Matching(&WorldTextRender::Bright).empty(), GetParam().textVisible);
    // Red is high in white ink and in the wall alike, so this holds whichever of them covers the
    // centre.
    const glm::ivec4 middle = Pixel(width / 2, height / 2);
    EXPECT_TRUE(middle.x > 200) << "the wall is drawn around and behind the text";
}

INSTANTIATE_TEST_SUITE_P(
    Walls, WorldTextDepth,
    ::testing::Values(OcclusionCase{"WallInFront", 3.0f, false},
                      OcclusionCase{"WallBehind", 6.0f, true},
                      // A label lying on a surface must win over it, not flicker against it.
                      OcclusionCase{"SurfaceAtTheTextsDepth", AHEAD.z, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(WorldTextRender, OutlineAndColourAreDrawnAndTransparentTextIsNot) {
    engine::Text& outlined = AddText("HHH", {0.0f, 1.2f, 5.0f});
    outlined.color = {0.0f, 1.0f, 0.0f, 1.0f};
    outlined.outlineWidth = 6.0f;
    outlined.outlineColor = {0.0f, 0.0f, 1.0f, 1.0f};
    // White with zero alpha: if alpha were ignored, this text would show up as Bright pixels,
    // which the green and blue one above cannot produce.
    engine::Text& invisible = AddText("HHH", {0.0f, -1.2f, 5.0f});
    invisible.color = {1.0f, 1.0f, 1.0f, 0.0f};
    Draw();
    // The upper limit on the other channel keeps out white and the blended pixels where fill and
    // outline meet.
    const PixelBounds fill = Matching([](glm::ivec4 p) { return p.y > 200 && p.x < 40; });
    const PixelBounds outline = Matching([](glm::ivec4 p) { return p.z > 200 && p.y < 40; });
    ASSERT_FALSE(fill.empty());
    ASSERT_FALSE(outline.empty());
    // The outline rings the fill, so it reaches past it on every side.
    EXPECT_LT(outline.low.x, fill.low.x);
    EXPECT_GT(outline.high.x, fill.high.x);
    EXPECT_LT(outline.low.y, fill.low.y);
    EXPECT_GT(outline.high.y, fill.high.y);
    EXPECT_TRUE(Matching(&WorldTextRender::Bright).empty());
}

TEST_F(WorldTextRender, FogFadesAFarTextTowardsTheFogColour) {
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.0f, 0.0f, 1.0f, 1.0f};
    engine::RenderSettings::fogStartDistance = 50.0f;
    engine::RenderSettings::fogEndDistance = 80.0f;
    // Fog grows evenly between 50 and 80: at 65 it is (65 - 50) / 30 = 0.5, which takes white's
    // red and green from 255 to about 128 and leaves blue at 255.
    const struct {
        const char* where;
        float distance;
        glm::ivec4 ink;
    } cases[] = {{"before the fog", 40.0f, {255, 255, 255, 255}},
                 {"halfway into it", 65.0f, {128, 128, 255, 255}},
                 {"past its end", 90.0f, {0, 0, 255, 255}}};
    for (const auto& [where, distance, ink] : cases) {
        SCOPED_TRACE(where);
        // The font grows with distance, 2400 at 40 and 5400 at 90, so the H looks equally large
        // each time and its crossbar covers the centre pixel.
        engine::Text& text = AddText("H", {0.0f, 0.0f, distance}, 300.0f * distance / 5.0f);
        Draw();
        EXPECT_TRUE(render_test::Near(Pixel(width / 2, height / 2), ink, 3));
        // Must be gone before the next Draw, or this nearer text would still cover the pixel that
        // is read.
        engine::Destroy(&text.gameObject());
    }
}

TEST_F(WorldTextRender, ManyTextsShareOneDrawCall) {
    for (int i = 0; i < 71; ++i) {
        // Every text has its own string and depth, so sharing a draw call cannot depend on the
        // texts being alike.
        AddText("x" + std::to_string(i), {0.0f, 0.0f, 5.0f + static_cast<float>(i)}, 40.0f);
    }
    Draw();
    const engine::UiService& ui = *world.FindService<engine::UiService>();
    EXPECT_EQ(ui.worldTextDrawCalls(), 1);
    // A single call that drew nothing would satisfy the count alone.
    EXPECT_FALSE(Matching(&WorldTextRender::Bright).empty());
}

TEST_F(WorldTextRender, InactiveTextsAndTextsOnHiddenLayersAreNotDrawn) {
    engine::Text& inactive = AddText("HHH", AHEAD);
    inactive.gameObject().SetActive(false);
    engine::Text& hidden = AddText("HHH", AHEAD);
    hidden.gameObject().layer = 5;
    // Clears only bit 5, so the camera skips that layer and keeps the rest. The second text stays
    // active, so the mask alone must hide it.
    camera->cullingMask = ~(1u << 5);
    Draw();
    EXPECT_TRUE(Matching(&WorldTextRender::Bright).empty());
}

TEST_F(WorldTextRender, ACanvasTextStillDrawsOnTheCanvasAndNotInTheScene) {
    engine::Canvas& canvas = engine::CreateCanvas(world);
    engine::RectTransform& rect = engine::CreateUiObject("Caption", canvas.transform());
    rect.SetSizeDelta({canvas.size().x, 300.0f});
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetText("HHH");
    text->fontSize = 200.0f;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = WHITE;
    Draw();
    engine::UiService& ui = *world.FindService<engine::UiService>();
    // With no world text listed and no world draw call made, the ink found below can only come
    // from the canvas.
    EXPECT_TRUE(ui.worldTexts().empty());
    EXPECT_EQ(ui.worldTextDrawCalls(), 0);
    const PixelBounds ink = Matching(&WorldTextRender::Bright);
    ASSERT_FALSE(ink.empty());
    const glm::vec2 center = canvas.CanvasToScreen({0.0f, 0.0f});
    // The ink must straddle the canvas centre, which shows that the centred text landed there;
    // only the vertical check has a margin.
    EXPECT_LE(ink.low.x, static_cast<int>(center.x));
    EXPECT_GE(ink.high.x, static_cast<int>(center.x));
    EXPECT_LE(ink.low.y, static_cast<int>(center.y) + 2);
    EXPECT_GE(ink.high.y, static_cast<int>(center.y) - 2);
}

} // namespace
