/*
 * Tests the depth texture that a camera offers when its depthTextureMode asks for one, by reading
 * the texture back through GL and comparing it with depths worked out from the camera's own
 * matrices. ReadDepth turns a texture into a DepthImage, and ExpectedDepth gives the value that a
 * world point should have left there. A frame has to be drawn between setting the mode and asking
 * for the texture. The last two tests build their own world, one with a multisampling renderer and
 * one with no renderer at all.
 */
#include "GlFixture.h"
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

namespace {

using render_test::GlFixture;

constexpr glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};
// A 24-bit depth buffer resolves about 6e-8; the projection's float maths a little less.
constexpr float DEPTH_TOLERANCE = 2e-5f;

// A depth texture read back through a framebuffer of its own, rows bottom to top.
struct DepthImage {
    int width = 0;
    int height = 0;
    // Zero for a format with depth alone, so the tests can tell which kind of format the camera
    // chose.
    GLint stencilBits = 0;
    // Stays empty when the framebuffer is incomplete or the size is zero, so tests assert that it
    // is filled before they call At.
    std::vector<float> depths;

    // There is no bounds check, so x and y must lie inside the image. In an image 64 wide, At(32,
    // 16) reads index 16 * 64 + 32 = 1056.
    float At(int x, int y) const {
        return depths[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    float At(glm::vec3 screenPoint) const {
        return At(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }
};

// Asks GL for the size and format of level 0, then attaches the texture to a temporary read
// framebuffer and reads the depths as floats. A failed read can still return the width and height,
// so only an empty depths vector shows it. The 2D texture binding and the read framebuffer are
// both left at 0.
DepthImage ReadDepth(unsigned texture) {
    DepthImage image;
    GLint format = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_STENCIL_SIZE, &image.stencilBits);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The attachment point has to suit the format: a texture with no stencil on the combined point
    // would leave the framebuffer incomplete, and nothing would be read.
    const GLenum attachment =
        format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    // This framebuffer has no colour attachment, and desktop GL can call it incomplete while a
    // read buffer still names one.
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
        image.width > 0 && image.height > 0) {
        image.depths.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
        // Makes GL write the rows with no padding between them, which is the layout that At
        // indexes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, image.width, image.height, GL_DEPTH_COMPONENT, GL_FLOAT,
                     image.depths.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

// The window depth GL writes for a world point seen by the camera.
float ExpectedDepth(const engine::Camera& camera, glm::vec3 world) {
    const glm::vec4 clip =
        camera.projectionMatrix() * camera.worldToCameraMatrix() * glm::vec4(world, 1.0f);
    // The perspective divide gives -1..1, and this maps it to GL's default depth range of 0..1: -1
    // becomes 0, 0 becomes 0.5 and 1 becomes 1.
    return clip.z / clip.w * 0.5f + 0.5f;
}

class DepthTexture : public GlFixture {
protected:
    // A unit cube 6 ahead of a camera at the origin; its near face is at z = 5.5.
    engine::Camera& CameraBeforeACube() {
        engine::Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
        AddMesh(engine::Primitives::Cube(), {0, 0, 6}, Unlit({1, 0, 0, 1}));
        return camera;
    }
    // A copy GL refuses (say, between depth formats that differ) shows as an error.
    void DrawWithoutGlErrors() {
        // Errors left over from earlier calls are drained first, so the check below reports only
        // what this frame raised.
        while (glGetError() != GL_NO_ERROR) {
        }
        Draw();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
};

TEST_F(DepthTexture, HoldsTheCubesDepthInItsPixelsAndTheFarPlaneAroundIt) {
    engine::Camera& camera = CameraBeforeACube();
    camera.depthTextureMode = engine::DepthTextureMode::Depth;
    DrawWithoutGlErrors();
    ASSERT_NE(camera.depthTexture(), 0u);
    const DepthImage image = ReadDepth(camera.depthTexture());
    ASSERT_EQ(image.width, camera.pixelWidth());
    ASSERT_EQ(image.height, camera.pixelHeight());
    // GL ES copies depth only between equal formats: the screen's has stencil.
    EXPECT_EQ(image.stencilBits, 8);
    ASSERT_FALSE(image.depths.empty());

    const float face = image.At(camera.WorldToScreenPoint({0.0f, 0.0f, 5.5f}));
    // Close to the bottom left corner, far outside the cube in the middle of the view.
    const float background = image.At(2, 2);
    EXPECT_NEAR(face, ExpectedDepth(camera, {0.0f, 0.0f, 5.5f}), DEPTH_TOLERANCE);
    EXPECT_FLOAT_EQ(background, 1.0f) << "nothing drawn there: the cleared far plane";
    EXPECT_LT(face, background);
}

TEST_F(DepthTexture, FollowsTheCameraFromFrameToFrame) {
    engine::Camera& camera = CameraBeforeACube();
    camera.depthTextureMode = engine::DepthTextureMode::Depth;
    Draw();
    // The near face is now 3.5 units away instead of 5.5, so a texture kept from the first frame
    // would fail the check below.
    camera.transform().SetPosition({0.0f, 0.0f, 2.0f});
    Draw();
    const DepthImage image = ReadDepth(camera.depthTexture());
    ASSERT_FALSE(image.depths.empty());
    // The middle pixel may sit half a pixel off the view axis, which does no harm: the face is
    // square to the view, so its depth is the same all over.
    EXPECT_NEAR(image.At(image.width / 2, image.height / 2),
                ExpectedDepth(camera, {0.0f, 0.0f, 5.5f}), DEPTH_TOLERANCE);
}

TEST_F(DepthTexture, ACameraThatDoesNotAskGetsNone) {
    engine::Camera& camera = CameraBeforeACube();
    Draw();
    EXPECT_EQ(camera.depthTexture(), 0u);
}

TEST_F(DepthTexture, TurningItOffGivesTheTextureBack) {
    engine::Camera& camera = CameraBeforeACube();
    camera.depthTextureMode = engine::DepthTextureMode::Depth;
    Draw();
    // Kept because the camera reports 0 after the next frame, while GL still has to be asked
    // whether this very texture was deleted.
    const unsigned name = camera.depthTexture();
    ASSERT_NE(name, 0u);
    ASSERT_EQ(glIsTexture(name), GL_TRUE);
    camera.depthTextureMode = engine::DepthTextureMode::None;
    Draw();
    EXPECT_EQ(camera.depthTexture(), 0u);
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
}

TEST_F(DepthTexture, EachCameraKeepsItsOwnDepth) {
    engine::Camera& first = CameraBeforeACube();
    first.depthTextureMode = engine::DepthTextureMode::Depth;
    // The second camera clears the shared depth buffer and sees nothing on layer 0.
    engine::Camera& second = AddCamera({0, 0, 0}, {0, 0, 0}, BLACK);
    second.depth = 1.0f;
    second.clearFlags = engine::CameraClearFlags::Depth;
    second.cullingMask = ~1u;
    second.depthTextureMode = engine::DepthTextureMode::Depth;
    Draw();
    ASSERT_NE(first.depthTexture(), second.depthTexture());
    const DepthImage seen = ReadDepth(first.depthTexture());
    const DepthImage empty = ReadDepth(second.depthTexture());
    ASSERT_FALSE(seen.depths.empty());
    ASSERT_FALSE(empty.depths.empty());
    // The first camera's texture must hold the cube although the second camera saw none of it. If
    // both ended up with the depth of the last camera drawn, this would read 1.
    EXPECT_NEAR(seen.At(seen.width / 2, seen.height / 2), ExpectedDepth(first, {0.0f, 0.0f, 5.5f}),
                DEPTH_TOLERANCE);
    EXPECT_FLOAT_EQ(empty.At(empty.width / 2, empty.height / 2), 1.0f);
}

TEST_F(DepthTexture, ACameraDrawingIntoATextureGetsOneOfThatTexturesSize) {
    engine::Camera& camera = CameraBeforeACube();
    camera.targetTexture = std::make_shared<engine::RenderTexture>(64, 32);
    camera.depthTextureMode = engine::DepthTextureMode::Depth;
    DrawWithoutGlErrors();
    ASSERT_NE(camera.depthTexture(), 0u);
    const DepthImage image = ReadDepth(camera.depthTexture());
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    EXPECT_EQ(image.stencilBits, 0) << "a render texture's depth buffer has no stencil";
    ASSERT_FALSE(image.depths.empty());
    EXPECT_NEAR(image.At(32, 16), ExpectedDepth(camera, {0.0f, 0.0f, 5.5f}), DEPTH_TOLERANCE);
    EXPECT_FLOAT_EQ(image.At(1, 1), 1.0f);
}

// The screen's multisampled buffer is resolved into the single-sample texture.
TEST(MultisampledDepthTexture, IsResolvedIntoThePlainTexture) {
    engine::Window& window = render_test::TestWindow();
    window.RefreshSize();
    engine::World world;
    // Asks for 4 samples where GlFixture passes 0, which is why this test sets up its own world
    // and camera instead of using the fixture.
    world.AddService<engine::RenderService>(window, 4);
    engine::GameObject* eye = world.CreateGameObject("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->farClipPlane = 100.0f;
    camera->depthTextureMode = engine::DepthTextureMode::Depth;
    engine::GameObject* cube = world.CreateGameObject("Cube");
    cube->transform().SetPosition({0.0f, 0.0f, 6.0f});
    cube->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    cube->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Material>("Cube", glm::vec4(1.0f)));
    world.StepFixed();
    ASSERT_NE(camera->depthTexture(), 0u);
    const DepthImage image = ReadDepth(camera->depthTexture());
    ASSERT_FALSE(image.depths.empty());
    EXPECT_NEAR(image.At(image.width / 2, image.height / 2),
                ExpectedDepth(*camera, {0.0f, 0.0f, 5.5f}), DEPTH_TOLERANCE);
    EXPECT_FLOAT_EQ(image.At(1, 1), 1.0f);
}

TEST(HeadlessDepthTexture, IsAbsentWithoutARenderer) {
    engine::World world;
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->depthTextureMode = engine::DepthTextureMode::Depth;
    world.StepFixed(2);
    EXPECT_EQ(camera->depthTexture(), 0u);
}

} // namespace
