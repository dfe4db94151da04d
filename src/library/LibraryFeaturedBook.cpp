/*
 * Fills the featured banner and opens its book on a tap. Start subscribes to the reader's page
 * changes and starts Load, which waits for the manager's featured record and then sets the title
 * and picture. The page to resume from is kept in lastReadPageNumber, first from the loaded book,
 * then from page events, and is handed to OpenBook.
 */
#include "library/LibraryFeaturedBook.h"

#include "library/LibraryManager.h"
#include "library/LibraryUi.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/Text.h"

namespace Quillane {

void LibraryFeaturedBook::Start() {
    LibraryManager* manager = LibraryManager::Instance();
    if (!manager) return;
    _lastPage = manager->OnLastPageChange.Subscribe([this](std::uint32_t bookId, std::int32_t page) {
        const LibraryManager* owner = LibraryManager::Instance();
        if (!owner || bookId != owner->featuredBookData.book.id) return;
        // Pages count from 0 here: in a book of 12, page 11 is kept and page 12 becomes 0, so the
        // next tap starts over.
        lastReadPageNumber = page < owner->featuredBookData.book.numberOfPages ? page : 0;
    });
    StartTask(Load());
}

void LibraryFeaturedBook::OnDestroy() {
    if (LibraryManager* manager = LibraryManager::Instance())
        manager->OnLastPageChange.Unsubscribe(_lastPage);
}

Task LibraryFeaturedBook::Load() {
    LibraryManager* manager = LibraryManager::Instance();
    auto loaded = manager->featuredBookData.Load();
    co_await loaded.Wait();
    // Looked up again because the manager may have been destroyed during the wait.
    manager = LibraryManager::Instance();
    if (loaded.failed() || !manager) co_return; // the banner stays without title or picture
    const FeaturedBookSO& featured = manager->featuredBookData;
    lastReadPageNumber = static_cast<std::int32_t>(featured.book.lastReadPageNumber);
    if (bookTitle) bookTitle->SetText(featured.book.title);
    if (!coverImage) co_return;
    // The callback gets its own reference and box, so it does not depend on this component when
    // the picture arrives.
    const Ref<RawImage> cover = coverImage;
    const Vector2 box = coverBox;
    // A book without a wide picture shows its cover.
    const std::string url =
        featured.featuredCoverUrl.empty() ? featured.book.cover.url : featured.featuredCoverUrl;
    manager->SetImgFromUrl(*coverImage, url, [cover, box](const Texture& texture) {
        if (cover) LibraryUi::FitCover(*cover, box, texture);
    });
}

void LibraryFeaturedBook::OnPointerClick(PointerEventData&) {
    LibraryManager* manager = LibraryManager::Instance();
    // An id of 0 means no featured book has been loaded, and the tap does nothing.
    if (manager && manager->featuredBookData.book.id != 0)
        manager->OpenBook(manager->featuredBookData.book, lastReadPageNumber);
}

} // namespace Quillane
