#pragma once

#include <cstdint>

namespace Quillane::Server {

// Bounds of the library's answers and requests.
struct LibraryLimits {
    static constexpr std::uint32_t DEFAULT_PAGE = 30; // a list asked with limit 0
    static constexpr std::uint32_t MAX_PAGE = 100;
    static constexpr std::size_t BOOKS_PER_CATEGORY = 30;
    static constexpr std::size_t SIMILAR_BOOKS = 10;
    static constexpr std::size_t RECOMMENDED_BOOKS = 12;
    static constexpr std::size_t MAX_BOOK_IDS = 100;  // per get_books_by_ids
    static constexpr std::size_t MAX_PAGES_READ = 64; // per increment_page_read
};

} // namespace Quillane::Server
