#pragma once

#include "wire/LibraryBodies.h"

#include <cstdint>
#include <optional>
#include <set>

namespace Quillane::Server {

// A book as the catalogue keeps it: its record as every client sees it (the personal members at
// their defaults), and what the lists choose it by.
struct CatalogueBook {
    QuillaneAPI::Book record;
    bool published = false;
    bool featured = false;
    std::int64_t addedAt = 0;
    std::optional<int> ageMin; // in years, when the record's text is a number
    std::optional<int> ageMax;
    std::uint32_t readingLevel = 0;
    std::set<std::uint32_t> categories;
    std::set<std::uint32_t> collections;
    std::set<std::uint32_t> people; // authors and illustrators
    std::set<std::uint32_t> publishers;
};

} // namespace Quillane::Server
