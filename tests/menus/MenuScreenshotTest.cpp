// The overlay menu as a child and a parent see it, over a real activity, at 16:10 and 4:3, with
// every part of it on the screen.

#include "MenuFixture.h"

namespace Quillane {
namespace {

class MenuScreenshotTest : public MenuFixture {
protected:
    // Whether the object's rectangle lies inside the screen.
    void ExpectOnScreen(const std::string& name, int width, int height) {
        // The rectangle is compared with the screen size directly: world units here are pixels,
        // with the origin at a corner of the screen.
        const Rect r = static_cast<RectTransform&>(Object(name).transform()).worldRect();
        EXPECT_GE(r.xMin(), 0) << name;
        EXPECT_GE(r.yMin(), 0) << name;
        EXPECT_LE(r.xMax(), width) << name;
        EXPECT_LE(r.yMax(), height) << name;
    }
};

TEST_F(MenuScreenshotTest, TheMenuOverAnActivityItsCarouselAndTheCredits) {
    const struct {
        int width, height;
        const char* shape;
    } screens[] = {{1280, 800, "16x10"}, {1024, 768, "4x3"}};
    for (const auto& screen : screens) {
        // Set before the scene is loaded, so the menu is laid out for this size.
        UseScreen(screen.width, screen.height);
        // The round before ended as a guest, so the second size has to sign in again.
        SignedIn();
        In(SceneLabel::Memory);
        Run(1);
        ExpectOnScreen("OpenMenuButton", screen.width, screen.height);
        Shoot(std::string("activity_") + screen.shape);
        Opened(SceneLabel::Memory);
        // The first and last of the three cards: with both on the screen, the one between them is
        // too.
        for (const char* part : {"Panel", "MenuHomeButton", "MenuLogoutButton", "PreviousPage", "NextPage",
                                 "ActivityCard0", "ActivityCard2"})
            ExpectOnScreen(part, screen.width, screen.height);
        Shoot(std::string("open_") + screen.shape);
        Tap("NextPage");
        Shoot(std::string("carousel_page2_") + screen.shape);
        Tap("CreditsButton");
        ExpectOnScreen("CreditsCard", screen.width, screen.height);
        Shoot(std::string("credits_") + screen.shape);
        Tap("CloseCredits");
        Guest();
        // Closing the credits leaves the menu closed, so it is opened again, now with the guest's
        // buttons.
        Opened(SceneLabel::Memory);
        ExpectOnScreen("SignInButton", screen.width, screen.height);
        Shoot(std::string("guest_") + screen.shape);
        Tap("GuestLogoutButton");
        Shoot(std::string("guest_logout_") + screen.shape);
        Tap("KeepPlaying");
        // The menu is still open behind the confirmation; its button closes it, and the next size
        // starts from a closed menu.
        Tap("OpenMenuButton");
        Run(0.4);
    }
}

} // namespace
} // namespace Quillane
