/*
 * Builds the page that closes a story read aloud: a shade, a picture, a title and a line of text
 * on a canvas of their own, with a ReadStoryEndPage and its sound on the canvas object. Texts,
 * colours, sizes, delay and sound come from the layout, while positions are fixed here. The page
 * is returned inactive, and the caller has to activate it.
 */
#include "app/ShellUi.h"
#include "games/framework/SceneParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"
#include "reading/stories/ReadAloudEndLayout.h"
#include "reading/stories/ReadAloudSceneParts.h"
#include "reading/stories/ReadStoryEndPage.h"

namespace Quillane {

GameObject& BuildReadAloudEndPage(Scene& scene, const ReadAloudEndLayout& layout) {
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "End Page", 10);
    // Created first so that the picture and the labels are drawn over it.
    ShellUi::CreateShade(canvas, "Shade", Color{0.98f, 0.96f, 0.91f, 1});
    ShellUi::CreatePicture(canvas, "Fenouil", layout.picture, {0, 90},
                           {layout.pictureSize, layout.pictureSize});
    Text& title = ShellUi::CreateLabel(canvas, "Title", layout.title, 72, LayoutColor(layout.titleColor),
                                       {0, -150}, {900, 100});
    title.SetBold(true);
    ShellUi::CreateLabel(canvas, "Text", layout.text, 44, LayoutColor(layout.textColor), {0, -240},
                         {1000, 80});
    GameObject& page = canvas.gameObject();
    auto& end = page.AddComponent<ReadStoryEndPage>();
    end._delay = layout.delay;
    auto& sound = page.AddComponent<AudioSource>();
    // The clip is loaded while building, so it is already set when the page is shown.
    sound.SetClip(Resources::Load<AudioClip>(layout.sound));
    end._sound = sound;
    // Switched off only once the component has its delay and sound, so activation finds them in
    // place.
    page.SetActive(false);
    return page;
}

} // namespace Quillane
