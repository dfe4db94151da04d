/*
 * These tests follow pictures from a camera source to the QR reader. A QR picture is written to
 * disk, shown by a still-picture or video source after Start, fetched with ReadFrame into a
 * CameraFrame, and given to QrReader, which must return the original text. The V4L2 part checks
 * the colour conversion on fixed values and uses a real webcam only if the machine has one.
 */
#include "QrPicture.h"

#include "platform/media/PictureCameraSource.h"
#include "platform/media/QrReader.h"
#include "platform/media/V4l2CameraSource.h"
#include "platform/media/VideoCameraSource.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace Quillane::Testing {
namespace {

namespace fs = std::filesystem;

class CameraAndQrTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("quillane-media-" + std::to_string(getpid()));
};

TEST_F(CameraAndQrTest, APictureCameraShowsTheCodeAndTheReaderReadsItsText) {
    // The texts cover plain ASCII, accented letters and a long run of 300 characters, which needs
    // a denser code and so gets the largest picture.
    const struct {
        std::string text;
        int size;
    } cases[] = {
        {"cGFwYUBleGFtcGxlLmZyfDEyfDM0fHNlY3JldA==", 300},
        {"Zoé et Léo à l’école", 240},
        {std::string(300, 'A'), 400},
    };
    for (const auto& c : cases) {
        const fs::path picture = dir / "qr.png";
        ASSERT_TRUE(WriteQrPicture(picture, c.text, c.size));
        PictureCameraSource camera(picture);
        ASSERT_TRUE(camera.Start(1280, 800));
        CameraFrame frame;
        ASSERT_TRUE(camera.ReadFrame(frame));
        // Start asked for 1280 by 800, yet the frame is 640 by 480: callers must use the size in
        // the frame, not the one they requested.
        EXPECT_EQ(frame.width, 640);
        EXPECT_EQ(frame.height, 480);
        EXPECT_EQ(QrReader::Read(frame), c.text);
        camera.Stop();
        EXPECT_FALSE(camera.ReadFrame(frame));
    }
}

TEST_F(CameraAndQrTest, NothingIsReadWithoutACode) {
    EXPECT_EQ(QrReader::Read(CameraFrame{}), std::nullopt);
    // A complete frame of 64 * 48 * 4 = 12288 bytes, one even grey, so the reader has valid input
    // but no code to find.
    CameraFrame grey{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, 128)};
    EXPECT_EQ(QrReader::Read(grey), std::nullopt);
    // The size claims 12288 bytes but only 10 are there. The reader must compare the two before
    // touching pixels, or it would read past the end.
    CameraFrame truncated{64, 48, std::vector<std::uint8_t>(10, 0)};
    EXPECT_EQ(QrReader::Read(truncated), std::nullopt);
    PictureCameraSource missing(dir / "nothing.png");
    EXPECT_FALSE(missing.Start(640, 480));
    EXPECT_FALSE(missing.IsRunning());
}

TEST_F(CameraAndQrTest, AVideoCameraGivesEveryPictureThenStartsAgain) {
    const fs::path picture = dir / "qr.png", video = dir / "qr.mp4";
    ASSERT_TRUE(WriteQrPicture(picture, "Fenouil filmé"));
    // One still picture is repeated for exactly 6 frames, and the low -q:v value keeps the quality
    // high enough for the code to survive compression.
    const std::string make = "ffmpeg -loglevel error -y -loop 1 -i " + picture.string() +
                             " -frames:v 6 -c:v mpeg4 -q:v 2 -pix_fmt yuv420p " + video.string();
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no ffmpeg to make the video";
    VideoCameraSource camera(video);
    ASSERT_TRUE(camera.Start(640, 480));
    CameraFrame frame;
    // Nine reads of a six-picture video: reads 6 to 8 are the first three pictures of the second
    // round.
    for (int i = 0; i < 6 + 3; ++i) { // past the end and round again
        ASSERT_TRUE(camera.ReadFrame(frame)) << "picture " << i;
        EXPECT_EQ(frame.width, 640);
        EXPECT_EQ(frame.height, 480);
    }
    EXPECT_EQ(QrReader::Read(frame), "Fenouil filmé");
    camera.Stop();
    EXPECT_FALSE(camera.ReadFrame(frame));
    VideoCameraSource missing(dir / "none.mp4");
    EXPECT_FALSE(missing.Start(640, 480));
}

TEST(V4l2CameraSource, YuyvBecomesRgba) {
    // Luma runs from 16 for black to 235 for white, and chroma 128 means no colour. For the grey
    // row, (126 - 16) * 255 / 219 gives about 128.
    const struct {
        std::uint8_t y, u, v;
        std::uint8_t r, g, b;
    } cases[] = {{16, 128, 128, 0, 0, 0},
                 {235, 128, 128, 255, 255, 255},
                 {126, 128, 128, 128, 128, 128},
                 {82, 90, 240, 255, 0, 0}};
    for (const auto& c : cases) {
        // Four bytes carry two pixels: each has its own Y, and both share U and V. Two pixels
        // therefore become 8 bytes of RGBA.
        const std::uint8_t yuyv[4] = {c.y, c.u, c.y, c.v};
        std::vector<std::uint8_t> rgba;
        V4l2CameraSource::YuyvToRgba(yuyv, 2, 1, rgba);
        ASSERT_EQ(rgba.size(), 8u);
        for (int pixel = 0; pixel < 2; ++pixel) {
            // The tolerance of 2 leaves room for rounding in the conversion; alpha has to be
            // exact.
            EXPECT_NEAR(rgba[pixel * 4 + 0], c.r, 2) << int(c.y);
            EXPECT_NEAR(rgba[pixel * 4 + 1], c.g, 2) << int(c.y);
            EXPECT_NEAR(rgba[pixel * 4 + 2], c.b, 2) << int(c.y);
            EXPECT_EQ(rgba[pixel * 4 + 3], 255);
        }
    }
}

TEST(V4l2CameraSource, AWebcamWhenTheMachineHasOne) {
    const auto devices = V4l2CameraSource::Devices();
    if (devices.empty()) GTEST_SKIP() << "no webcam on this machine";
    V4l2CameraSource camera(devices.front());
    // A listed device may still refuse to start, which skips the test rather than failing it.
    if (!camera.Start(640, 480)) GTEST_SKIP() << devices.front() << " is busy or not a YUYV camera";
    EXPECT_TRUE(camera.IsRunning());
    camera.Stop();
    EXPECT_FALSE(camera.IsRunning());
    V4l2CameraSource nowhere("/dev/no-such-camera");
    EXPECT_FALSE(nowhere.Start(640, 480));
}

} // namespace
} // namespace Quillane::Testing
