/*
 * Walks one session through the account pages, from the welcome page to a two-page profile list,
 * and takes a picture of each state at five screen sizes. Each call to Shoot also measures the
 * visible graphics of the Home scene, so a layout that leaves the screen or a text that outgrows
 * its box fails without anyone looking at the pictures. The steps depend on one another: each
 * starts from the page, the fields and the account the earlier ones left behind.
 */
#include "FakeCameras.h"
#include "QrPicture.h"
#include "ScreensFixture.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Graphic.h"
#include "platform/media/PictureCameraSource.h"
#include "screens/ParentalGate.h"
#include "screens/SignInMenu.h"
#include "screens/SignInQrView.h"

#include <filesystem>
#include <utility>

namespace Quillane::Testing {
namespace {

namespace fs = std::filesystem;

struct ScreenSize {
    int width, height;
    // Opened at the laptop's 1280 x 800 and resized to this size once Home shows, as a window is.
    bool resized = false;
};

// Gives "1024x768" or "1024x768-resized". The suffix keeps those two runs apart, as the result
// goes into both the picture's file name and the test's name.
std::string SizeName(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height) + (size.resized ? "-resized" : "");
}

// Every account page in the states a parent meets, shot at a laptop's 16:10 and a tablet's 4:3 as
// opened, and at a 16:9 monitor, a 4:3 tablet and a 19.5:9 phone after a resize, with what a look at
// them checks: everything on the screen, no text wider or taller than its box.
class AccountScreenshotsTest : public ScreensFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The opening size has to reach the base fixture's constructor; a resized run gets its real
    // size later, in OpenHomeAtSize.
    AccountScreenshotsTest()
        : ScreensFixture(GetParam().resized ? 1280 : GetParam().width,
                         GetParam().resized ? 800 : GetParam().height) {}

    void OpenHomeAtSize() {
        OpenHome();
        // Resized only once Home is open, so the pages must adapt an existing layout instead of
        // being built at the final size.
        if (GetParam().resized) platform.Resize(GetParam().width, GetParam().height);
    }

    // Runs its own frames, so callers can shoot right after a tap or an answer without a step. A
    // failed ASSERT here leaves only Shoot; the walk through the pages goes on.
    void Shoot(const std::string& name) {
        platform.RunFrames(3);
        const fs::path dir = fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        const std::string size = SizeName(GetParam());
        ASSERT_TRUE(platform.Screenshot(dir / ("account-" + name + "-" + size + ".png")));
        for (Graphic* graphic : GameObject::FindObjectsOfType<Graphic>()) {
            if (graphic->gameObject().scene().name() != SceneLabel::Home) continue; // services of the run
            // A hidden canvas fits itself to the screen when it is shown again.
            if (Canvas* canvas = graphic->canvas(); canvas && !canvas->enabled()) continue;
            const std::string& object = graphic->gameObject().name();
            if (object == "Background" || object.ends_with("Veil")) continue; // these cover any screen
            const Rect r = graphic->rectTransform().worldRect();
            const std::string where = name + " " + size + ": " + object;
            // Half a pixel absorbs float rounding: on a 1280 wide screen a right edge at 1280.5
            // passes and one at 1281 fails.
            EXPECT_GE(r.x, -0.5f) << where;
            EXPECT_GE(r.y, -0.5f) << where;
            EXPECT_LE(r.xMax(), static_cast<float>(GetParam().width) + 0.5f) << where;
            EXPECT_LE(r.yMax(), static_cast<float>(GetParam().height) + 0.5f) << where;
            if (auto* text = dynamic_cast<Text*>(graphic); text && !text->text().empty()) {
                // The text is measured against its local box, not the world rectangle used above.
                // A box 200 wide and 50 high accepts a content of up to 201 by 52.
                const Rect box = text->rectTransform().rect();
                const TextLayout& layout = text->Layout();
                EXPECT_LE(layout.contentWidth(), box.width + 1)
                    << where << " \"" << text->text() << "\" overflows";
                EXPECT_LE(layout.contentHeight(), box.height + 2)
                    << where << " \"" << text->text() << "\" is cut";
            }
        }
    }
    void Show(EHomePage p) {
        home().ShowPage(p);
        platform.Step();
    }
};

TEST_P(AccountScreenshotsTest, EveryPage) {
    OpenHomeAtSize();
    Shoot("welcome");

    Tap("SignInButton");
    Shoot("signin-new-family");
    Type("SignInEmail", "maman.de.zoe@example.fr");
    Type("SignInPassword", "Fenouil-2026");
    Tap("SignInButton");
    Shoot("signin-connecting");
    backend->AnswerLast(FakeAnswer::Error("not_found"));
    Shoot("signin-unknown-account");
    // Emptied so that the next answer goes to the login DoLogin is about to send.
    backend->calls.clear();
    Page<SignInMenu>().DoLogin();
    backend->AnswerLast(FakeAnswer::Network("Could not connect to server"));
    Shoot("signin-network-error");
    online = false;
    Wait(NotConnectedPopup::_waitingDuration); // the watch rests after finding the network
    ASSERT_TRUE(NotConnectedPopup::Instance()->IsShown());
    Shoot("signin-offline");
    // Back online before the walk goes on, with a step for the change to be noticed.
    online = true;
    platform.Step();

    auto* qr = GameObject::FindObjectOfType<SignInQrView>(true);
    ASSERT_NE(qr, nullptr);
    const fs::path away = folder / "camera.png";
    ASSERT_TRUE(WriteBlankPicture(away));
    // Set before the QR button is tapped, so the view opens on a blank picture instead of a real
    // camera. The path is captured by value because the view may call the function after this
    // test's locals are gone.
    qr->cameras = std::make_shared<FakeCameras>(
        [] { return 2; }, [away](int) { return std::make_unique<PictureCameraSource>(away); });
    Tap("QrSignInButton");
    Shoot("signin-qr-camera");
    Tap("QrCloseButton");

    Show(EHomePage::CreateAccount);
    Type("CreateEmail", "maman.de.zoe@example.fr");
    Type("CreatePassword", "Fenouil-2026");
    Shoot("create-account");
    Tap("CreateAccountButton");
    backend->AnswerLast(FakeAnswer::Error("already_exists"));
    Shoot("create-account-already-exists");
    Tap("Close");
    // Closing the alert for an existing address leads to sign-in, so the form has to be shown
    // again.
    Show(EHomePage::CreateAccount);
    Tap("CreateAccountButton");
    backend->AnswerLast();
    Shoot("create-account-validate");

    Show(EHomePage::ResendValidation);
    Tap("ResendButton");
    backend->AnswerLast();
    Shoot("resend-validation-sent");

    Show(EHomePage::ForgotPassword);
    Shoot("forgot-password-email");
    Tap("ForgotSubmit");
    backend->AnswerLast();
    Type("ResetCode", "482913");
    Type("ResetPassword", "Nouveau-2026");
    // Differs from the password on purpose: the next picture shows the second step with its
    // mismatch message.
    Type("ResetConfirmation", "Nouveau-2025");
    Tap("ResetSubmit");
    Shoot("forgot-password-code");
    Field("ResetConfirmation").SetText("Nouveau-2026");
    Tap("ResetSubmit");
    backend->AnswerLast();
    Shoot("forgot-password-done");

    // Three children leave a free slot, so the page still offers the new profile button tapped
    // below; the long second name tries the width of its label.
    SignedIn({ProfileBody(1, "Zoé", 5, 0), ProfileBody(2, "Maximilien-Alexandre", 7, 3),
              ProfileBody(3, "Léo", 3, 5)});
    Show(EHomePage::ProfileSelection);
    Shoot("profiles");
    Tap("ProfileSlot0");
    backend->AnswerLast(FakeAnswer::Network("refused"));
    Shoot("profiles-load-failed");
    Tap("NewProfileButton");
    // Two digits keep the gate open for the picture; a fourth would submit the year and close it.
    Tap("Key1");
    Tap("Key9");
    Shoot("parental-gate");
    Tap("GateCancel");

    Show(EHomePage::ProfileEdition);
    Type("FirstName", "Camille");
    Shoot("profile-name");
    Tap("NameSubmit");
    Tap("Age6");
    Tap("Avatar1");
    Shoot("profile-age-avatar");
    Tap("AgeSubmit");
    Tap("MetaLevel1");
    Shoot("profile-starting-level");

    // These bring the account to five profiles, one more than the four slots of a page.
    Account::Singleton().AddProfile(Profile::Create(4, "Inès", 4));
    Account::Singleton().AddProfile(Profile::Create(5, "Jules", 6));
    Show(EHomePage::ProfileSelection);
    Shoot("profiles-two-pages");
}

INSTANTIATE_TEST_SUITE_P(Sizes, AccountScreenshotsTest,
                         ::testing::Values(ScreenSize{1280, 800}, ScreenSize{1024, 768},
                                           ScreenSize{1920, 1080, true}, ScreenSize{1024, 768, true},
                                           ScreenSize{2340, 1080, true}),
                         [](const auto& info) {
                             std::string name = SizeName(info.param);
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so "1920x1080-resized" becomes
                             // "1920x1080_resized".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace Quillane::Testing
