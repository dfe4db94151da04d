/*
 * Checks GUI text against the real text renderer: measured widths, preferred sizes, words in a
 * row, link clicks and best fit. Exact widths depend on the font, so the tests mostly compare one
 * measure with another or allow a tolerance. A label's sizes and layout are read again after its
 * text changes and must follow the new text.
 */
#include "platform/gui/Text.h"
#include "GuiFixture.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/GuiTextMeasurer.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/LayoutRebuilder.h"

namespace Quillane {
namespace {

TEST(GuiTextMeasurer, TrailingSpacesTakeRoom) {
    GuiTextMeasurer measurer(GuiText::Renderer(), 1);
    TextFace face{"Andika", 32};
    float word = measurer.Width("le", face);
    float space = measurer.Width(" ", face);
    EXPECT_GT(space, 0);
    // A measurer that trimmed the end would return the width of the word alone here.
    EXPECT_NEAR(measurer.Width("le ", face), word + space, 0.5f);
    EXPECT_NEAR(measurer.Width("le  ", face), word + 2 * space, 0.5f);
}

TEST(GuiTextMeasurer, MeasuresInCanvasUnitsWhateverTheScale) {
    TextFace face{"Andika", 30};
    float one = GuiTextMeasurer(GuiText::Renderer(), 1).Width("Bonjour", face);
    float two = GuiTextMeasurer(GuiText::Renderer(), 2).Width("Bonjour", face);
    // The two scales may differ by 5 percent, far less than the doubling that widths in raw pixels
    // would show.
    EXPECT_NEAR(one, two, one * 0.05f);
}

TEST_F(GuiFixture, LabelPreferredSizeFollowsItsText) {
    auto& label = Add<Text>(root(), "label", {0, 0, 200, 50});
    label.SetFontSize(20);
    label.SetText("Maman");
    // Kept as a number before the text changes, because the next call measures the new text.
    float shortWidth = label.preferredWidth();
    label.SetText("Maman et papa");
    EXPECT_GT(label.preferredWidth(), shortWidth);
    float oneLine = label.preferredHeight();
    label.SetText("Maman et papa sont partis au marché acheter des pommes");
    EXPECT_GT(label.preferredHeight(), 2 * oneLine); // wrapped in the 200 units of width
}

TEST_F(GuiFixture, WordsSizedToTheirTextLineUpInARow) {
    auto& line = Box(root(), "line", {0, 0, 1000, 80});
    auto& row = line.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The row must neither size the words nor spread spare width among them: their fitters set the
    // sizes, and the row only places them 12 apart.
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetSpacing(12);
    std::vector<RectTransform*> words;
    for (std::string word : {"les", "amis", "d'école"}) {
        // The 10 x 10 box is only a start; the fitter replaces it with the preferred size of the
        // text.
        auto& label = Add<Text>(line, word, {0, 0, 10, 10});
        label.SetFontSize(40);
        label.SetText(word);
        auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        words.push_back(&label.rectTransform());
    }
    // Lays the row out at once, so the rectangles can be read without stepping a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(line);
    EXPECT_FLOAT_EQ(words[0]->worldRect().x, 0);
    for (size_t i = 1; i < words.size(); ++i) {
        Rect before = words[i - 1]->worldRect();
        // More than the starting width of 10, so the fitter has really run.
        EXPECT_GT(before.width, 20);
        EXPECT_NEAR(words[i]->worldRect().x, before.xMax() + 12, 0.01f);
    }
    EXPECT_GT(words[2]->worldRect().width, words[1]->worldRect().width);
}

TEST_F(GuiFixture, ClickOnALinkReportsItsId) {
    auto& label = Add<Text>(root(), "label", {0, 0, 600, 60});
    label.SetFontSize(40);
    // The label must accept pointer hits itself, as there is no button or image around it.
    label.SetRaycastTarget(true);
    label.SetText("<link=chat>chat</link> et <link=chien>chien</link>");
    std::vector<std::string> clicked;
    label.linkClicked.Subscribe([&](const std::string& id) { clicked.push_back(id); });
    Click({10, 30});
    Click({590, 30}); // past the text
    auto& pieces = label.Layout().pieces();
    ASSERT_FALSE(pieces.empty());
    auto& last = pieces.back();
    // Pieces count y down from the top of the label while clicks count it up from the bottom, so y
    // is turned over within the height of 60. The last piece belongs to the second link.
    Click({last.x + last.width / 2, 60 - (last.y + last.height / 2)});
    EXPECT_EQ(clicked, (std::vector<std::string>{"chat", "chien"}));
}

TEST_F(GuiFixture, BestFitShrinksTheTextIntoItsBox) {
    auto& label = Add<Text>(root(), "label", {0, 0, 300, 60});
    label.SetText("Un très long titre qui ne tient pas");
    label.SetBestFit(true, 8, 80);
    float size = label.fontSizeUsed();
    EXPECT_LT(size, 80);
    EXPECT_GE(size, 8);
    EXPECT_LE(label.Layout().contentHeight(), 60.01f);
    EXPECT_LE(label.Layout().contentWidth(), 300.01f);
    label.SetText("Oui");
    // Best fit starts again for each text: a short word gets a bigger size than the long title,
    // not the size already reached.
    EXPECT_GT(label.fontSizeUsed(), size);
}

} // namespace
} // namespace Quillane
