/*
 * Runs the QR view of the sign-in page on picture files in place of cameras. Each test fills the
 * list of pictures, one per camera, and opens the view with a tap; the view then asks the fake for
 * a camera, which reads its frames from the picture. A code that is read goes on to the Login
 * call, while a blank picture keeps the view open for the buttons. The counts of starts and stops
 * show whether the cameras were released.
 */
#include "FakeCameras.h"
#include "QrPicture.h"
#include "ScreensFixture.h"

#include "platform/media/PictureCameraSource.h"
#include "screens/SignInMenu.h"
#include "screens/SignInQrView.h"

#include <unistd.h>

namespace Quillane::Testing {
namespace {

// A camera that counts its starts and stops around a picture.
class CountingCamera final : public ICameraSource {
public:
    CountingCamera(std::filesystem::path picture, int& starts, int& stops)
        : _picture(std::move(picture)), _starts(starts), _stops(stops) {}
    bool Start(int width, int height) override {
        // Counted before the picture is tried, so a start that fails counts as well.
        ++_starts;
        return _picture.Start(width, height);
    }
    void Stop() override {
        // Has to come before the picture is stopped, while it still tells whether it runs.
        // Stopping an idle camera is not counted, so equal counts mean that no started camera was
        // left running.
        if (_picture.IsRunning()) ++_stops;
        _picture.Stop();
    }
    bool IsRunning() const override { return _picture.IsRunning(); }
    bool ReadFrame(CameraFrame& frame) override { return _picture.ReadFrame(frame); }

private:
    PictureCameraSource _picture;
    // The counters belong to the fixture, so they can still be read once the view has let go of
    // the camera.
    int& _starts;
    int& _stops;
};

class SignInQrViewTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
        OpenHome();
        view = GameObject::FindObjectOfType<SignInQrView>(true);
        ASSERT_NE(view, nullptr);
        // Both functions read pictures when the view calls them, so a test can set or clear the
        // list after SetUp.
        view->cameras =
            std::make_shared<FakeCameras>([this] { return static_cast<int>(pictures.size()); },
                                          [this](int index) -> std::unique_ptr<ICameraSource> {
                                              opened.push_back(index);
                                              return std::make_unique<CountingCamera>(
                                                  pictures[static_cast<std::size_t>(index)], starts, stops);
                                          });
    }
    std::filesystem::path Picture(const std::string& name, const std::string& qrText) {
        const auto path = folder / name;
        // An empty text gives a picture without a code. The files lie in the fixture's folder and
        // go with it in TearDown.
        qrText.empty() ? WriteBlankPicture(path) : WriteQrPicture(path, qrText);
        return path;
    }

    SignInQrView* view = nullptr;
    std::vector<std::filesystem::path> pictures;
    std::vector<int> opened;
    int starts = 0, stops = 0;
};

TEST_F(SignInQrViewTest, AReadCodeSignsInOnceAndReleasesTheCamera) {
    // "papa@example.fr|12|34|secret"
    const std::string code = "cGFwYUBleGFtcGxlLmZyfDEyfDM0fHNlY3JldA==";
    pictures = {Picture("code.png", code)};
    Tap("QrSignInButton"); // the code is read on the first frames
    platform.RunFrames(3);
    EXPECT_EQ(GameObject::Find("QrView"), nullptr) << "hidden once read";
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"Login"});
    EXPECT_EQ(backend->calls[0].arguments, (std::vector<std::string>{"papa@example.fr", "", "", code}));
    EXPECT_EQ(Account::Singleton().AutoLoginProfileId(), 34);
    EXPECT_EQ(starts, 1);
    // Already released by the read itself, since the test never taps the close button.
    EXPECT_EQ(stops, 1);
}

TEST_F(SignInQrViewTest, TheSwitchGoesThroughTheCamerasAndClosingStopsThem) {
    pictures = {Picture("away0.png", ""), Picture("away1.png", "")};
    Tap("QrSignInButton");
    platform.RunFrames(2);
    EXPECT_TRUE(view->cameraRunning());
    ASSERT_NE(GameObject::Find("SwitchCameraButton"), nullptr);
    Tap("SwitchCameraButton");
    platform.RunFrames(2);
    Tap("SwitchCameraButton");
    platform.RunFrames(2);
    // With two cameras the second switch wraps round to the first. Each switch stops one camera
    // and starts the next, and closing stops the third, hence three of each below.
    EXPECT_EQ(opened, (std::vector<int>{0, 1, 0}));
    Tap("QrCloseButton");
    EXPECT_FALSE(view->cameraRunning());
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(stops, 3);
    EXPECT_TRUE(backend->calls.empty());
}

TEST_F(SignInQrViewTest, OneCameraHasNoSwitchAndNoneSaysSo) {
    pictures = {Picture("away.png", "")};
    Tap("QrSignInButton");
    platform.Step();
    EXPECT_EQ(GameObject::Find("SwitchCameraButton"), nullptr);
    EXPECT_EQ(GameObject::Find("NoCamera"), nullptr);
    Tap("QrCloseButton");
    // The same view is opened again, so the number of cameras has to be asked for anew.
    pictures.clear();
    Tap("QrSignInButton");
    platform.Step();
    EXPECT_NE(GameObject::Find("NoCamera"), nullptr);
}

} // namespace
} // namespace Quillane::Testing
