/*
 * Tests PNG writing and the texture class without a renderer. The PngFiles tests write into a
 * temporary folder; the one that succeeds reads its file back through libpng to check the order of
 * the rows, and the others expect a refusal. The Textures tests look at pixels held in memory and
 * at what a texture does when there is no GL context.
 */
#include "engine/render/GlContext.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>

namespace {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Asks libpng for RGB, so a pixel comes back as three bytes whatever the file holds. A file that
// cannot be opened gives a size of 0 × 0, which the size assertions catch.
PngImage ReadPng(const std::filesystem::path& file) {
    PngImage image;
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&reader, file.string().c_str()) == 0) {
        return image;
    }
    reader.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(reader.width);
    image.height = static_cast<int>(reader.height);
    image.rgb.resize(PNG_IMAGE_SIZE(reader));
    // A row stride of 0 tells libpng that the rows are tightly packed.
    png_image_finish_read(&reader, nullptr, image.rgb.data(), 0, nullptr);
    return image;
}

class PngFiles : public ::testing::Test {
protected:
    const testing_support::TempFolder folder;
};

TEST_F(PngFiles, GlRowsBottomUpBecomeAPngWithTheTopRowFirst) {
    // 2 × 2: a red bottom row and a blue top row, as GL reads them.
    const std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 255, 0, 0,   255,
                                              0,   0, 255, 255, 0,   0, 255, 255};
    const auto file = folder / "shot.png";
    ASSERT_TRUE(engine::WritePng(file, 2, 2, pixels));
    const PngImage image = ReadPng(file);
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.rgb[0], 0);
    EXPECT_EQ(image.rgb[2], 255) << "the first row of the file is the top: blue";
    // Byte 6 is the red channel of the second row's first pixel: 1 row * 2 pixels * 3 bytes.
    EXPECT_EQ(image.rgb[6], 255) << "the last row is the bottom: red";
}

TEST_F(PngFiles, AFolderThatDoesNotExistFailsCleanly) {
    const std::vector<std::uint8_t> pixel = {1, 2, 3, 255};
    EXPECT_FALSE(engine::WritePng(folder / "missing" / "shot.png", 1, 1, pixel));
}

TEST_F(PngFiles, PixelsThatDoNotMatchTheSizeAreRefused) {
    // A 4 × 4 picture needs 64 bytes, not 10. The check below makes sure that no partial file is
    // left behind.
    EXPECT_FALSE(engine::WritePng(folder / "bad.png", 4, 4, std::vector<std::uint8_t>(10)));
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.png"));
}

TEST(Textures, PixelsOfTheWrongSizeGiveOneWhitePixel) {
    const engine::Texture texture(4, 4, std::vector<std::uint8_t>(7));
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.GetPixel(0, 0), glm::vec4(1.0f));
}

TEST(Textures, ARegionUpdateChangesOnlyThatRegion) {
    engine::Texture atlas(4, 4, std::vector<std::uint8_t>(64, 0));
    const std::vector<std::uint8_t> glyph(2 * 2 * 4, 255);
    const auto before = atlas.version();
    // Covers columns 2 to 3 and rows 1 to 2, so (3, 2) is its far corner and (1, 1) lies just
    // outside it.
    atlas.SetPixelRegion(2, 1, 2, 2, glyph.data());
    EXPECT_NE(atlas.version(), before);
    EXPECT_EQ(atlas.GetPixel(3, 2), glm::vec4(1.0f));
    EXPECT_EQ(atlas.GetPixel(1, 1), glm::vec4(0.0f));
    // This region would reach column and row 4, while the last index is 3. Even pixel (3, 3),
    // which would fit, must stay as it was.
    atlas.SetPixelRegion(3, 3, 2, 2, glyph.data());
    EXPECT_EQ(atlas.GetPixel(3, 3), glm::vec4(0.0f)) << "a region past the edge is refused";
}

TEST(Textures, HeadlessTexturesMakeNoGlName) {
    if (engine::GlContext::current()) {
        GTEST_SKIP() << "another test of this program already made a GL context";
    }
    engine::Texture texture(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(texture.glTexture(), 0u);
}

} // namespace
