#pragma once

#include "library/LibraryTask.h"
#include "wire/LibraryBodies.h"

#include <memory>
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
    FeaturedBookSO() = default;
    FeaturedBookSO(const FeaturedBookSO&) = delete; // its pending answer knows where it lives
    FeaturedBookSO& operator=(const FeaturedBookSO&) = delete;

    std::string featuredCoverUrl;
    QuillaneAPI::Book book;

    // Asks for the featured book and keeps it with its wide picture's address (an answer arriving
    // after this record is gone is dropped).
    LibraryTask<bool> Load();

private:
    std::shared_ptr<FeaturedBookSO*> _self = std::make_shared<FeaturedBookSO*>(this);
};

} // namespace Quillane
