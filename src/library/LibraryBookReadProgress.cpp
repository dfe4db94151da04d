/*
 * Writes the page text and sizes the bar's fill to match, with the spread form built on the
 * single-page one.
 */
#include "library/LibraryBookReadProgress.h"

#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <algorithm>

namespace Quillane {

std::string LibraryBookReadProgress::PageText(int page, int total) {
    return "Page " + std::to_string(page) + " sur " + std::to_string(total);
}

std::string LibraryBookReadProgress::SpreadText(int first, int second, int total) {
    return "Page " + std::to_string(first) + "-" + std::to_string(second) + " sur " + std::to_string(total);
}

float LibraryBookReadProgress::FillWidth(float barWidth, float inset, int page, int total) {
    // Keeps the division below from a zero divisor at two pages.
    if (total <= 2) return MIN_FILL;
    const float share = static_cast<float>(page - 2) / static_cast<float>(total - 2);
    // With a bar 308 wide, inset 4 and page 7 of 12, this is 300 × 5 / 10 = 150. Page 2 gives 0,
    // raised to 52.
    return std::max(MIN_FILL, (barWidth - 2 * inset) * std::min(share, 1.0f));
}

void LibraryBookReadProgress::Show(int page, int total) {
    if (progressText) progressText->SetText(PageText(page, total));
    if (progressBarFill && progressBarFill->parentRect()) {
        const float bar = progressBarFill->parentRect()->rect().width;
        progressBarFill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                   FillWidth(bar, fillInset, page, total));
    }
}

void LibraryBookReadProgress::ShowSpread(int first, int second, int total) {
    // Sizes the fill by the second page; the text it writes is replaced below.
    Show(second, total);
    if (progressText) progressText->SetText(SpreadText(first, second, total));
}

} // namespace Quillane
