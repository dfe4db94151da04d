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
    QuillaneLibraryAPI::GetFeaturedBook().Then([this, loaded](const QuillaneLibraryAPI::BookTask& task) {
        if (task.failed()) return loaded.Fail(task.error());
        book = task.result();
        featuredCoverUrl = book.featureCover.url;
        loaded.Complete(true);
    });
    return loaded;
}

} // namespace Quillane
