/*
 * Feeds PictureDecoder a PNG made with cairo and some bytes that are no picture. A good file must
 * give RGBA with colour not multiplied by alpha; a bad one gives an empty picture and a log entry
 * carrying the name passed in.
 */
#include "platform/media/PictureDecoder.h"
#include "platform/core/LogCapture.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace Quillane {
namespace {

// A 3 x 2 PNG, opaque blue with its top-left pixel half-transparent green.
std::string SmallPng() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    // SOURCE replaces the pixel, alpha included. Cairo's default operator would blend the green
    // over the blue and leave the pixel opaque.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* out, const unsigned char* data, unsigned int length) {
            // Cairo delivers the PNG in several pieces, so each is appended.
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(surface);
    return png;
}

TEST(PictureDecoderTest, DecodesBytesToStraightRgba) {
    const RgbaPicture picture = PictureDecoder::Decode(SmallPng(), "small");
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    EXPECT_EQ(picture.rgba[0], 0);
    // Full green despite the half alpha; a premultiplied result would be about 128 here.
    EXPECT_NEAR(picture.rgba[1], 255, 2);
    EXPECT_NEAR(picture.rgba[3], 128, 1);
    // Start of the bottom-right pixel: byte 20 of 3 x 2 x 4 = 24.
    const std::size_t last = picture.rgba.size() - 4;
    EXPECT_EQ((std::vector<int>{picture.rgba[last], picture.rgba[last + 1], picture.rgba[last + 2],
                                picture.rgba[last + 3]}),
              (std::vector<int>{0, 0, 255, 255}));
}

TEST(PictureDecoderTest, UnreadableBytesGiveAnEmptyPictureAndALoggedError) {
    LogCapture log;
    EXPECT_TRUE(PictureDecoder::Decode("<html>not found</html>", "cover 12").empty());
    EXPECT_TRUE(PictureDecoder::Decode("", "nothing").empty());
    EXPECT_TRUE(log.Contains("cover 12"));
}

} // namespace
} // namespace Quillane
