/*
 * Builds the onboarding slideshow from a fixed table, with one screen of picture, title and text
 * per row, placed under a sequencer. The next button's handler moves the sequencer on or, on the
 * last screen, calls the closer. A second subscription keeps the button's caption in step with the
 * sequencer. At the end the screens, the skip button and the closer are handed to the slideshow
 * component.
 */
#include "app/WelcomeScene.h"

#include "app/OnboardingScreenCloser.h"
#include "app/OnboardingSkipButton.h"
#include "app/OnboardingSlideshow.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "ui/ScreenSequencer.h"
#include "ui/ScreenSequencerItem.h"

namespace Quillane {

namespace {

struct Slide {
    const char* title;
    const char* text;
    const char* picture;
};

// The loop below creates the screens in row order, and the title also names each screen's object.
// A row can be added without touching the button logic, which asks the sequencer whether it is on
// the last screen.
constexpr Slide Slides[] = {
    {"Bienvenue dans Quillane !",
     "Fenouil le renard accompagne ton enfant de la découverte des lettres à ses "
     "premières lectures.",
     "Mascot/fenouil"},
    {"Un peu chaque jour", "Des petits jeux de lettres, de syllabes et de mots, trois minutes à la fois.",
     "Avatars/Icons/owl"},
    {"Des récompenses", "Des fruits et des étoiles à gagner, et un animal à habiller dans son terrier.",
     "Avatars/Icons/rabbit"},
};

} // namespace

void BuildWelcomeScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateBackground(canvas, "UI/Home/background");

    RectTransform& screensRoot = ShellUi::CreateFill(canvas, "Screens");
    auto& screens = screensRoot.gameObject().AddComponent<ScreenSequencer>();
    for (const Slide& slide : Slides) {
        RectTransform& screen = ShellUi::CreateFill(screensRoot, slide.title);
        screen.gameObject().AddComponent<ScreenSequencerItem>();
        ShellUi::CreatePicture(screen, "Picture", slide.picture, {-330, -20}, {360, 450});
        ShellUi::CreateLabel(screen, "Title", slide.title, 50, Palette::Ink, {190, 190}, {700, 140})
            .SetBold(true);
        ShellUi::CreateLabel(screen, "Text", slide.text, 34, Palette::Night, {190, -30}, {640, 220});
    }

    auto& closer = canvas.gameObject().AddComponent<OnboardingScreenCloser>();
    Button& next =
        ShellUi::CreateButton(canvas, "NextButton", "Suivant", Palette::Leaf, {400, -300}, {300, 96});
    // The handler outlives this function, so it captures Refs by value rather than the local
    // references, and tests each one before use.
    next.onClick.Subscribe(
        [screens = Ref<ScreenSequencer>(screens), closer = Ref<OnboardingScreenCloser>(closer)] {
            if (!screens) return;
            if (screens->IsOnLastScreen()) {
                if (closer) closer->CloseClick();
            } else {
                screens->NextScreen();
            }
        });
    // The last screen's button closes the slideshow, and says so.
    screens.OnScreenChanged.Subscribe([screens = Ref<ScreenSequencer>(screens),
                                       label = Ref<Text>(next.GetComponentInChildren<Text>())](int) {
        // The caption is worked out from the sequencer's state at each change, not set once at the
        // end, so a move back from the last screen would restore "Suivant".
        if (screens && label) label->SetText(screens->IsOnLastScreen() ? "C’est parti !" : "Suivant");
    });
    Button& skip =
        ShellUi::CreateButton(canvas, "SkipButton", "Passer", Palette::Night, {500, 330}, {200, 80});
    auto& skipButton = skip.gameObject().AddComponent<OnboardingSkipButton>();

    auto& slideshow = canvas.gameObject().AddComponent<OnboardingSlideshow>();
    slideshow.screens = screens;
    slideshow.skipButton = skipButton;
    slideshow.closer = closer;
}

} // namespace Quillane
