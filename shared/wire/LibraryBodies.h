#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The digital library's actions (api/digital_library/<action>.php): their request bodies and the
// records in which the service describes books, pages, files and categories. What the game downloads
// from the files' addresses (the PDF's bytes, a page's narration) is kept by the game, not here.
namespace QuillaneAPI {

struct BookGetBody {
    std::uint32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(BookGetBody, (), (id))

struct BooksByIdsGetBody {
    std::vector<std::uint32_t> booksIds;
};
BOOST_DESCRIBE_STRUCT(BooksByIdsGetBody, (), (booksIds))

struct SimilarBooksGetBody {
    std::uint32_t profileId = 0;
    std::uint32_t bookId = 0;
};
BOOST_DESCRIBE_STRUCT(SimilarBooksGetBody, (), (profileId, bookId))

// A signed profileId is -1 for a request made without a profile.
struct CategoriesGetBody {
    std::int32_t profileId = 0;
    std::uint32_t offset = 0;
    std::uint32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(CategoriesGetBody, (), (profileId, offset, limit))

struct BooksByCategoryGetBody {
    std::uint32_t categoryId = 0;
    std::int32_t profileId = 0;
    std::uint32_t offset = 0;
    std::uint32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(BooksByCategoryGetBody, (), (categoryId, profileId, offset, limit))

struct BooksByPublisherGetBody {
    std::uint32_t publisherId = 0;
    std::int32_t profileId = 0;
    std::uint32_t offset = 0;
    std::uint32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(BooksByPublisherGetBody, (), (publisherId, profileId, offset, limit))

struct RecommendedReadingsGetBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(RecommendedReadingsGetBody, (), (profileId))

struct OngoingReadingsGetBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(OngoingReadingsGetBody, (), (profileId))

struct IncrementPageReadSetBody {
    std::uint32_t profileId = 0;
    std::vector<std::uint32_t> pages; // page ids
};
BOOST_DESCRIBE_STRUCT(IncrementPageReadSetBody, (), (profileId, pages))

struct FavoriteBookSetBody {
    std::uint32_t profileId = 0;
    std::uint32_t bookId = 0;
    bool favorite = false;
};
BOOST_DESCRIBE_STRUCT(FavoriteBookSetBody, (), (profileId, bookId, favorite))

struct FavoritesGetBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(FavoritesGetBody, (), (profileId))

struct UnpublishedBooksGetBody {
    std::int32_t profileId = 0;
    std::uint32_t offset = 0;
    std::uint32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(UnpublishedBooksGetBody, (), (profileId, offset, limit))

// A file of a book: url is where it is downloaded from.
struct ABookFile {
    std::uint32_t id = 0;
    std::string path;
    std::string url;
};
BOOST_DESCRIBE_STRUCT(ABookFile, (), (id, path, url))

struct BookCover : ABookFile {};
BOOST_DESCRIBE_STRUCT(BookCover, (ABookFile), ())

struct BookPDF : ABookFile {};
BOOST_DESCRIBE_STRUCT(BookPDF, (ABookFile), ())

struct BookPageAudio : ABookFile {};
BOOST_DESCRIBE_STRUCT(BookPageAudio, (ABookFile), ())

// A word as the narration speaks it, in seconds from the start of the page's narration.
struct BookPageTranscriptionWord {
    std::string text;
    float start_time = 0;
    float end_time = 0;
};
BOOST_DESCRIBE_STRUCT(BookPageTranscriptionWord, (), (text, start_time, end_time))

// The page's transcription file; its text is a JSON object whose `words` are the page's words in
// narration order, so the file reads as this record.
struct BookPageJSON : ABookFile {
    std::vector<BookPageTranscriptionWord> words;
};
BOOST_DESCRIBE_STRUCT(BookPageJSON, (ABookFile), (words))

struct BookPage {
    std::uint32_t id = 0;    // sent by increment_page_read
    std::int32_t number = 0; // the page's number in the book
    BookPageAudio audio;
    BookPageJSON json;
    std::vector<BookPageTranscriptionWord> words; // may come with the answer, else read from json

    bool hasAudio() const { return !audio.url.empty(); }
};
BOOST_DESCRIBE_STRUCT(BookPage, (), (id, number, audio, json, words))

struct BookAge {
    std::string min;
    std::string max;

    std::string Ages() const { return min + "-" + max + " ans"; }
};
BOOST_DESCRIBE_STRUCT(BookAge, (), (min, max))

struct BookLanguage {
    std::uint32_t id = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(BookLanguage, (), (id, name))

struct BookType {
    std::uint32_t id = 0;
    std::string name;
    std::string stringIdentifier;
};
BOOST_DESCRIBE_STRUCT(BookType, (), (id, name, stringIdentifier))

struct BookReadingLevel {
    std::uint32_t id = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(BookReadingLevel, (), (id, name))

struct BookCategorie {
    std::uint32_t id = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(BookCategorie, (), (id, name))

struct BookCollection {
    std::uint32_t id = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(BookCollection, (), (id, name))

struct APerson {
    std::uint32_t id = 0;
    std::string first_name;
    std::string last_name;

    std::string Name() const { return first_name + " " + last_name; }
};
BOOST_DESCRIBE_STRUCT(APerson, (), (id, first_name, last_name))

struct BookAuthor : APerson {};
BOOST_DESCRIBE_STRUCT(BookAuthor, (APerson), ())

struct BookIllustrator : APerson {};
BOOST_DESCRIBE_STRUCT(BookIllustrator, (APerson), ())

struct BookPublisher : APerson {};
BOOST_DESCRIBE_STRUCT(BookPublisher, (APerson), ())

struct Book {
    std::uint32_t id = 0;
    std::string ean;
    std::string title;
    std::string description;
    BookCover cover;
    BookCover cover2;
    BookCover featureCover;
    bool firstBlank = false;
    std::vector<BookLanguage> languages;
    std::vector<BookType> types;
    std::string mergedType; // the types' identifiers joined by commas
    bool fiction = false;
    std::int32_t numberOfPages = 0;
    BookAge age;
    BookReadingLevel readingLevel;
    std::vector<BookCategorie> categories;
    std::vector<BookAuthor> authors;
    std::vector<BookIllustrator> illustrators;
    std::vector<BookPublisher> publishers;
    std::vector<BookCollection> collections;
    std::vector<std::string> keywords;
    BookPDF pdf;
    std::vector<BookPage> pages;
    bool favorite = false;
    std::uint32_t lastReadPageId = 0;
    std::uint32_t lastReadPageNumber = 0;
    bool landscape = false;

    // The book has narration: "audio" is one of the identifiers of mergedType.
    bool readToMe() const {
        std::string_view rest = mergedType;
        for (;;) {
            const std::size_t comma = rest.find(',');
            if (rest.substr(0, comma) == "audio") return true;
            if (comma == std::string_view::npos) return false;
            rest.remove_prefix(comma + 1);
        }
    }
    // The first page of that number, or none.
    const BookPage* GetBookPage(std::int32_t number) const {
        for (const BookPage& page : pages)
            if (page.number == number) return &page;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(Book, (),
                      (id, ean, title, description, cover, cover2, featureCover, firstBlank, languages, types,
                       mergedType, fiction, numberOfPages, age, readingLevel, categories, authors,
                       illustrators, publishers, collections, keywords, pdf, pages, favorite, lastReadPageId,
                       lastReadPageNumber, landscape))

struct BooksList {
    std::vector<Book> books;
};
BOOST_DESCRIBE_STRUCT(BooksList, (), (books))

struct Category {
    std::string id;
    std::string categoryName;
    std::string name; // the name shown
    std::vector<Book> books;
};
BOOST_DESCRIBE_STRUCT(Category, (), (id, categoryName, name, books))

struct CategoriesList {
    std::vector<Category> categories;
};
BOOST_DESCRIBE_STRUCT(CategoriesList, (), (categories))

} // namespace QuillaneAPI
