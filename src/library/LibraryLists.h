#pragma once

#include "library/LibraryTask.h"
#include "wire/LibraryBodies.h"

#include <string>
#include <vector>

namespace Quillane {

// The lists the library manager loads and the home's rows show.
struct CategorySO {
    std::string id;
    std::string categoryName; // the row's title
    std::vector<QuillaneAPI::Book> books;
};

struct CategoriesListSO {
    std::vector<CategorySO> categories;

    // One row per category that has books, in the list's order.
    void ParseLibraryCategories(const QuillaneAPI::CategoriesList& list);
};

struct FeaturedBookSO {
    std::string featuredCoverUrl;
    QuillaneAPI::Book book;

    // Asks for the featured book and keeps it with its wide picture's address.
    LibraryTask<bool> Load();
};

} // namespace Quillane
