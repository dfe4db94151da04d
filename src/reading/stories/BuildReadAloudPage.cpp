/*
 * Builds the story page: a card, a picture, a column of empty text lines and two turn buttons.
 * Words are not made here; the manager receives two templates that it can call later to put a word
 * on a line or a liaison mark on a word. The turn buttons call back into the manager, and the
 * returned parts give the caller the picture panel, the rows and the buttons.
 */
#include "app/ShellUi.h"
#include "games/framework/SceneParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "reading/stories/ReadAloudPageLayout.h"
#include "reading/stories/ReadAloudSceneParts.h"
#include "reading/stories/ReadStoryManager.h"

namespace Quillane {

namespace {

// A word of a line: the mark behind it, its label, its button and its sound.
ReadAloudWord& MakeWord(RectTransform& line, const ReadAloudPageLayout& layout) {
    // The width starts at zero because the line's layout group controls the size of its children.
    RectTransform& rect = ShellUi::CreateRect(line, "Word", {}, {0, layout.lineHeight});
    GameObject& object = rect.gameObject();
    auto& mark = object.AddComponent<Image>(); // drawn before the label: behind it
    // Transparent, so the mark stays unseen until it is given a colour.
    mark.SetColor(Color::Clear);
    auto& label = object.AddComponent<Text>();
    label.SetFont("Andika");
    label.SetFontSize(layout.fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Taps pass through the label to the mark, which is the button's target graphic.
    label.SetRaycastTarget(false);
    auto& word = object.AddComponent<ReadAloudWord>();
    word._text = label;
    word._mark = mark;
    word._black = LayoutColor(layout.wordColor);
    word._red = LayoutColor(layout.tappedColor);
    word._spokenColor = LayoutColor(layout.spokenColor);
    word._audioSource = object.AddComponent<AudioSource>();
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&mark);
    word._button = button;
    return word;
}

// The liaison mark: a short curve of colour under the gap that joins the word to the next one.
void MakeLiaison(ReadAloudWord& word, const ReadAloudPageLayout& layout) {
    // The mark is wider than the gap by half the font size, so it reaches under the letters:
    // spacing 20 and font size 60 give 20 + 30 = 50.
    const float width = layout.wordSpacing + 0.5f * layout.fontSize;
    RectTransform& mark =
        ShellUi::CreateRect(word.transform(), "Liaison", {}, {width, 0.12f * layout.fontSize});
    // Anchored to the word's bottom right corner, so it follows the word's width. The offset of
    // half the spacing leads to the middle of the gap: 10 for a spacing of 20.
    mark.SetAnchors({1, 0}, {1, 0});
    mark.SetAnchoredPosition({0.5f * layout.wordSpacing, 0.14f * layout.fontSize});
    auto& image = mark.gameObject().AddComponent<Image>();
    image.SetColor(LayoutColor(layout.liaisonColor));
    // The mark must not catch taps meant for the words around it.
    image.SetRaycastTarget(false);
}

} // namespace

ReadAloudPageParts BuildReadAloudPage(Scene& scene, const ReadAloudPageLayout& layout,
                                      ReadStoryManager& manager) {
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Story");
    ShellUi::CreatePanel(canvas, "Page", LayoutColor(layout.cardColor), {0, layout.cardY},
                         {layout.cardWidth, layout.cardHeight});
    RectTransform& pictureRect = ShellUi::CreateRect(canvas, "Picture", {0, layout.pictureY},
                                                     {layout.pictureWidth, layout.pictureHeight});
    auto& picture = pictureRect.gameObject().AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    picture.SetColor(Color::Clear); // until the page's picture comes
    auto& panel = picture.gameObject().AddComponent<ReadAloudImagePanel>();
    panel._image = picture;

    GameObject& linesObject = GameObject::Create("Lines", scene);
    auto& rows = linesObject.AddComponent<ReadAloudRows>();
    // Lines go downwards, one line height apart: with a first line at 100 and a height of 60 they
    // stand at 100, 40 and -20. Their containers are stored in that order, top line first.
    for (int i = 0; i < layout.lines; ++i) {
        RectTransform& line =
            ShellUi::CreateRect(canvas, "Line " + std::to_string(i),
                                {0, layout.firstLineY - static_cast<float>(i) * layout.lineHeight},
                                {layout.lineWidth, layout.lineHeight});
        auto& group = line.gameObject().AddComponent<HorizontalLayoutGroup>();
        group.SetSpacing(layout.wordSpacing);
        group.SetChildAlignment(TextAnchor::MiddleCenter);
        // The group sizes the words itself but does not stretch them to fill the line, so they
        // stay together in its centre at the set spacing.
        group.SetChildControl(true, true);
        group.SetChildForceExpand(false, false);
        rows._wordsContainers.emplace_back(line);
    }
    // The layout is captured by value: the manager keeps the template after this function returns,
    // when the caller's layout may be gone.
    manager._wordTemplate = [layout](RectTransform& line) -> ReadAloudWord& {
        return MakeWord(line, layout);
    };
    manager._liaisonTemplate = [layout](ReadAloudWord& word) { MakeLiaison(word, layout); };

    const Vector2 turn{layout.turnButtonSize, layout.turnButtonSize};
    const Color colour = LayoutColor(layout.turnButtonColor);
    Button& previous =
        ShellUi::CreateButton(canvas, "Previous", "‹", colour, {-layout.turnButtonX, layout.cardY}, turn);
    Button& next =
        ShellUi::CreateButton(canvas, "Next", "›", colour, {layout.turnButtonX, layout.cardY}, turn);
    // The buttons hold a Ref rather than a plain reference, so a tap that comes after the manager
    // is gone does nothing.
    Ref<ReadStoryManager> story(manager);
    previous.onClick.Subscribe([story] {
        if (story) story->PreviousSentence();
    });
    next.onClick.Subscribe([story] {
        if (story) story->NextSentence();
    });
    return {panel, rows, previous, next};
}

} // namespace Quillane
