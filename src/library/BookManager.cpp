/*
 * On start, asks for the books similar to the selected one, then stores them and raises
 * OnSimilarBooks.
 */
#include "library/BookManager.h"

#include "library/LibraryManager.h"
#include "library/QuillaneLibraryAPI.h"
#include "platform/core/Ref.h"

namespace Quillane {

void BookManager::Start() {
    const LibraryManager* manager = LibraryManager::Instance();
    if (!manager) return;
    categoryData.categoryName = "Des livres qui pourraient te plaire";
    const Ref<BookManager> self(*this);
    QuillaneLibraryAPI::GetSimilarBooks(LibraryManager::CurrentProfileId(), manager->selectedBook.id)
        .Then([self](const QuillaneLibraryAPI::BooksTask& task) {
            // The answer may arrive after this object is gone, which the Ref tells. A failed
            // request leaves the list alone and raises nothing.
            if (!self || task.failed()) return;
            self->categoryData.books = task.result().books;
            self->OnSimilarBooks.Invoke();
        });
}

} // namespace Quillane
