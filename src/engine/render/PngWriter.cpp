/*
 * Checks an RGBA pixel buffer, flips its rows, drops the alpha and hands the result to libpng to
 * encode.
 */
#include "engine/render/PngWriter.h"

#include <cstdio>
#include <memory>
#include <png.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Closes the file on each return path after opening; unique_ptr skips the deleter when it holds
// null.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgbaBottomUp) {
    // Four bytes per pixel, so 2×2 needs 16. Widening before multiplying avoids int overflow.
    if (width <= 0 || height <= 0 ||
        rgbaBottomUp.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4u) {
        spdlog::error("png '{}': {}×{} does not match {} bytes of pixels", file.string(), width,
                      height, rgbaBottomUp.size());
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
    if (!out) {
        spdlog::error("png '{}': cannot open the file for writing", file.string());
        return false;
    }
    // With no error callbacks given, libpng uses its default handling, which jumps to the setjmp
    // point below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        spdlog::error("png '{}': libpng could not start", file.string());
        return false;
    }
    std::vector<std::uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 3u);
    for (int y = 0; y < height; ++y) {
        // Reads from the last source row upwards: at height 3, output row 0 comes from input row
        // 2.
        const size_t source = static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4u;
        const size_t target = static_cast<size_t>(y) * static_cast<size_t>(width) * 3u;
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                rows[target + static_cast<size_t>(x) * 3u + static_cast<size_t>(channel)] =
                    rgbaBottomUp[source + static_cast<size_t>(x) * 4u +
                                 static_cast<size_t>(channel)];
            }
        }
    }
    // libpng takes one pointer per row. These point into `rows`, which must stay alive and
    // unresized until writing ends.
    std::vector<png_bytep> rowPointers(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rowPointers[static_cast<size_t>(y)] =
            rows.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3u;
    }
    // libpng reports errors by long-jumping back here; nothing above owns what it would skip.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        spdlog::error("png '{}': writing failed", file.string());
        return false;
    }
    // Calls that can raise a libpng error belong after the setjmp, which gives them a place to
    // return to.
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    // Frees both libpng structs; the file itself closes when `out` leaves scope.
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace engine
