/*
 * Runs the end page: Start picks a stamp text and hides it with the next button, and
 * OnClickFinished reveals both. Each reference may be unset, and its step is then skipped.
 */
#include "library/FinishedBook.h"

#include "library/LibraryUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/Text.h"

#include <random>

namespace Quillane {

void FinishedBook::Start() {
    if (stampImage) {
        std::random_device seed;
        // The distribution includes both ends, hence the minus one: three stamps give indices 0 to
        // 2.
        stampImage->SetText(
            STAMPS[std::uniform_int_distribution<std::size_t>(0, std::size(STAMPS) - 1)(seed)]);
        stampImage->gameObject().SetActive(false);
    }
    if (nextButton) nextButton->SetActive(false);
}

void FinishedBook::OnClickFinished() {
    if (stampImage) stampImage->gameObject().SetActive(true);
    if (nextButton) nextButton->SetActive(true);
}

void FinishedBook::SetCover(const Texture& texture) {
    if (!coverImage) return;
    coverImage->SetTexture(texture);
    LibraryUi::FitCover(*coverImage, COVER_BOX, texture);
}

} // namespace Quillane
