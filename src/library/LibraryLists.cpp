/*
 * Turns the library's answers into the records that the home shows: the categories become a list
 * of rows, and the featured book is stored with its wide picture's address.
 */
#include "library/LibraryLists.h"

#include "library/QuillaneLibraryAPI.h"

namespace Quillane {

void CategoriesListSO::ParseLibraryCategories(const QuillaneAPI::CategoriesList& list) {
    categories.clear();
    for (const QuillaneAPI::Category& category : list.categories)
        if (!category.books.empty()) categories.push_back({category.id, category.name, category.books});
}

LibraryTask<bool> FeaturedBookSO::Load() {
    LibraryTask<bool> loaded;
    // The record alone owns the shared pointer, so once it is destroyed lock() returns null and
    // the answer never touches it. The waiting task is then failed, not left pending.
    const std::weak_ptr<FeaturedBookSO*> alive = _self;
    QuillaneLibraryAPI::GetFeaturedBook().Then([alive, loaded](const QuillaneLibraryAPI::BookTask& task) {
        const auto self = alive.lock();
        if (!self) return loaded.Fail("the library was closed");
        if (task.failed()) return loaded.Fail(task.error());
        FeaturedBookSO& featured = **self;
        featured.book = task.result();
        featured.featuredCoverUrl = featured.book.featureCover.url;
        loaded.Complete(true);
    });
    return loaded;
}

} // namespace Quillane
