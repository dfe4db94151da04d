/*
 * Fills the book sheet from the manager's selectedBook and switches between the sheet and the
 * reading view. Start runs once per opened reader and expects OpenBook to have stored the book
 * beforehand. Update then keeps the progress display in step with that same record, and ReadBook
 * decides which of the two pages is active.
 */
#include "library/LibraryReader.h"

#include "app/SceneLabel.h"
#include "library/FavButton.h"
#include "library/FinishedBook.h"
#include "library/LibraryBookReadProgress.h"
#include "library/LibraryManager.h"
#include "library/LibraryUi.h"
#include "library/ReadManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/Text.h"

namespace Quillane {

namespace {

// Labels are optional: one that was not set is skipped.
void SetText(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

} // namespace

void LibraryReader::Start() {
    LibraryManager* manager = LibraryManager::Instance();
    if (!manager) return;
    manager->covers().ResetCoversLoadingQueue();
    const QuillaneAPI::Book& book = manager->selectedBook;
    // Each cover keeps its proportions in its box; the end page gets the first.
    if (coverImage)
        manager->SetImgFromUrl(*coverImage, book.cover.url, [this, box = coverBox](const Texture& texture) {
            // The picture may arrive later, so the reference is checked again. The box was
            // captured by value.
            if (coverImage) LibraryUi::FitCover(*coverImage, box, texture);
            if (finishedBook) finishedBook->SetCover(texture);
        });
    // Shows the same picture as the first image, but does not pass it to the end page again.
    if (cover2Image)
        manager->SetImgFromUrl(*cover2Image, book.cover.url, [this, box = coverBox](const Texture& texture) {
            if (cover2Image) LibraryUi::FitCover(*cover2Image, box, texture);
        });
    SetText(title, book.title);
    // Only the first name is shown. Without authors the text is left empty, so the prefix does not
    // stand alone.
    SetText(author, book.authors.empty() ? std::string() : "Texte : " + book.authors.front().Name());
    SetText(illustrator, book.illustrators.empty() ? std::string()
                                                   : "Illustrations : " + book.illustrators.front().Name());
    SetText(description, book.description);
    SetText(age, book.age.Ages());
    SetText(level, book.readingLevel.name);
    if (favButton) favButton->Init(book.id, book.favorite);
}

void LibraryReader::Update() {
    const LibraryManager* manager = LibraryManager::Instance();
    // Nothing is refreshed while the sheet is hidden, for example during reading.
    if (!manager || !bookReadProgress || !sheetPage || !sheetPage->activeInHierarchy()) return;
    // Read from the manager each frame, so a change to the stored page shows without an event.
    bookReadProgress->Show(static_cast<int>(manager->selectedBook.lastReadPageNumber),
                           manager->selectedBook.numberOfPages);
}

void LibraryReader::ReadBook(bool read) {
    // Reading is stopped in both directions, before the pages are swapped: ReadBook(true) shows
    // the content and hides the sheet, ReadBook(false) does the reverse.
    if (ReadManager* manager = ReadManager::Instance()) {
        manager->StopRead();
        manager->ForceStopRead();
    }
    if (contentPage) contentPage->SetActive(read);
    if (sheetPage) sheetPage->SetActive(!read);
}

void LibraryReader::ReturnToList() {
    SceneManager::UnloadScene(SceneLabel::LibraryReader);
}

} // namespace Quillane
