/*
 * Turns a book record into a tile and keeps it current afterwards. SetBook stores the record that
 * the rest works from: the page event is matched against its id, the cover task takes its address,
 * and a tap hands it on with the page kept here. Start subscribes to the manager and launches the
 * cover task, and OnDestroy undoes the subscription.
 */
#include "library/LibraryBook.h"

#include "library/LibraryBookReadProgress.h"
#include "library/LibraryManager.h"
#include "library/LibraryUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

bool LibraryBook::OnScreen(RectTransform& rect) {
    for (const Vector2& corner : rect.GetWorldCorners())
        if (corner.x >= 0 && corner.y >= 0 && corner.x <= static_cast<float>(Screen::width()) &&
            corner.y <= static_cast<float>(Screen::height()))
            return true;
    return false;
}

void LibraryBook::SetBook(const QuillaneAPI::Book& book) {
    _book = book;
    if (readToMeIcon) readToMeIcon->SetActive(book.readToMe());
    lastReadPageNumber = static_cast<std::int32_t>(book.lastReadPageNumber);
    ShowProgress();
}

void LibraryBook::ShowProgress() {
    if (progressBar) progressBar->Show(lastReadPageNumber, _book.numberOfPages);
}

void LibraryBook::Start() {
    if (LibraryManager* manager = LibraryManager::Instance())
        _lastPage = manager->OnLastPageChange.Subscribe([this](std::uint32_t bookId, std::int32_t page) {
            // The event carries the id of the book concerned, so the tile picks out its own. Of 12
            // pages, 11 stays 11, while 12 becomes 0.
            if (bookId != _book.id) return;
            lastReadPageNumber = page < _book.numberOfPages ? page : 0; // a finished book starts again
            ShowProgress();
        });
    StartTask(LoadCoverWhenShown());
}

void LibraryBook::OnDestroy() {
    if (LibraryManager* manager = LibraryManager::Instance())
        manager->OnLastPageChange.Unsubscribe(_lastPage);
}

Task LibraryBook::LoadCoverWhenShown() {
    while (!coverIsLoaded) {
        // Looked up again on each round, as the manager may not be there yet on an earlier one.
        LibraryManager* manager = LibraryManager::Instance();
        if (manager && coverImage && gameObject().activeInHierarchy() &&
            OnScreen(coverImage->rectTransform())) {
            coverIsLoaded = true;
            const Ref<RawImage> cover = coverImage;
            const Vector2 box = coverBox;
            // The picture can arrive after the tile is gone, so the callback holds the image and
            // the box, not the tile.
            manager->SetImgFromUrl(*coverImage, _book.cover.url + "?thumb",
                                   [cover, box](const Texture& texture) {
                                       if (cover) LibraryUi::FitCover(*cover, box, texture);
                                   });
            co_return;
        }
        co_await WaitSeconds{COVER_POLL_SECONDS};
    }
}

void LibraryBook::OnPointerClick(PointerEventData&) {
    if (LibraryManager* manager = LibraryManager::Instance()) manager->OpenBook(_book, lastReadPageNumber);
}

} // namespace Quillane
