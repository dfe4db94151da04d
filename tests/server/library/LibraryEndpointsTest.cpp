/*
 * Tests the library actions over HTTP against the books that Suite() provides: single books,
 * lists, favourites, reading progress, unpublished books and refusals. The fixture creates a
 * family for each test and offers helpers that send an action with that family's key and parse the
 * answer. Tests about other accounts or malformed bodies go round these helpers and post with
 * CallAction or PostRaw. Favourites and pages read belong to a profile, so most checks come down
 * to which key and which profile id a request carries.
 */
#include "LibraryServerTest.h"

#include <algorithm>
#include <limits>

namespace Quillane::Testing {
namespace {

using namespace QuillaneAPI;

constexpr std::uint32_t QUILLANE_PUBLISHER_ID = 2;
// Turned back into a signed 32-bit integer it is -1, so both kinds of request body can say that
// there is no profile.
constexpr std::uint32_t NO_PROFILE = std::numeric_limits<std::uint32_t>::max(); // -1 sent unsigned

class LibraryEndpointsTest : public LibraryServerTest {
protected:
    // GoogleTest builds the fixture anew for each test, so favourites and progress start out empty
    // even though the books are shared. The base class is constructed first, which makes Api()
    // usable here.
    Family _family = NewFamily(Api());

    // Answers the raw reply, so a test can look at a refusal's status and error as well as at a
    // success.
    template <class TBody>
    RawAnswer Call(const std::string& action, const TBody& body, const std::string& key) {
        return CallAction(Api(), action, body, key);
    }
    template <class TBody> RawAnswer Call(const std::string& action, const TBody& body) {
        return Call(action, body, _family.key);
    }
    // Sends the request with this family's key. A test acting for another account has to use
    // CallAction with that account's key.
    template <class TBody> std::vector<Book> Books(const std::string& action, const TBody& body) {
        return Read<std::vector<Book>>(Call(action, body));
    }
    Book GetBook(std::uint32_t id) { return Read<Book>(Call("get_book", BookGetBody{id})); }

    // Keeps the order of the book's pages, so index 0 is the page that counts as number 1 in
    // lastReadPageNumber.
    std::vector<std::uint32_t> PageIds(std::uint32_t bookId) {
        std::vector<std::uint32_t> ids;
        for (const BookPage& page : GetBook(bookId).pages)
            ids.push_back(page.id);
        return ids;
    }
    // Expects the report to be accepted; a test of a refused report calls the action directly.
    void ReadPages(std::vector<std::uint32_t> pages) {
        EXPECT_EQ(
            Call("increment_page_read", IncrementPageReadSetBody{_family.profileId, std::move(pages)}).status,
            200);
    }
    void SetFavorite(std::uint32_t bookId, bool favorite) {
        EXPECT_EQ(Call("set_favorite_book", FavoriteBookSetBody{_family.profileId, bookId, favorite}).status,
                  200);
    }
    // Some request bodies hold the profile id as a signed number, where -1 means no profile, while
    // others hold it unsigned. This gives the signed form.
    std::int32_t Profile() const { return static_cast<std::int32_t>(_family.profileId); }
};
QUILLANE_STORAGE_SUITE(LibraryEndpointsTest);

TEST_P(LibraryEndpointsTest, ABookComesWithItsFilesPagesAndPeople) {
    const Book book = GetBook(Suite().cat);
    EXPECT_EQ(book.id, Suite().cat);
    EXPECT_EQ(book.ean, "9782000000011");
    EXPECT_EQ(book.title, "Le chat et la lune");
    EXPECT_EQ(book.numberOfPages, 4);
    EXPECT_EQ(book.age.Ages(), "3-6 ans");
    EXPECT_EQ(book.readingLevel.name, "Premiers pas");
    EXPECT_EQ(book.mergedType, "album,audio");
    EXPECT_TRUE(book.readToMe());
    EXPECT_TRUE(book.landscape);
    ASSERT_EQ(book.authors.size(), 1u);
    EXPECT_EQ(book.authors[0].Name(), "Lou Martin");
    ASSERT_EQ(book.publishers.size(), 1u);
    EXPECT_EQ(book.publishers[0].id, QUILLANE_PUBLISHER_ID);
    ASSERT_EQ(book.categories.size(), 1u);
    EXPECT_EQ(book.categories[0].name, "Les animaux");
    ASSERT_EQ(book.collections.size(), 1u);

    const std::string base = "http://127.0.0.1:" + std::to_string(Server().Port()) + "/";
    EXPECT_EQ(book.pdf.url, base + book.pdf.path);
    // A result of 0 from rfind means that the path begins with this prefix.
    EXPECT_EQ(book.pdf.path.rfind("files/library/", 0), 0u) << book.pdf.path;
    EXPECT_NE(book.cover.id, 0u);
    EXPECT_EQ(book.cover.url.substr(book.cover.url.size() - 4), ".png");
    EXPECT_EQ(book.cover2.url, "") << "no second cover";
    ASSERT_EQ(book.pages.size(), 4u);
    // GetBookPage counts from 0 here. Of the four pages, 0 and 1 are narrated and 2 and 3 are not.
    for (int number = 0; number < 4; ++number) {
        const BookPage* page = book.GetBookPage(number);
        ASSERT_NE(page, nullptr);
        EXPECT_NE(page->id, 0u);
        EXPECT_EQ(page->hasAudio(), number < 2) << "page " << number;
        // The words file comes and goes with the audio: a page has both or neither.
        EXPECT_EQ(page->json.url.empty(), number >= 2) << "page " << number;
    }
    EXPECT_FALSE(book.favorite);
    EXPECT_EQ(book.lastReadPageNumber, 0u);

    EXPECT_FALSE(GetBook(Suite().rocket).readToMe()) << "no narration, no audio type";
    EXPECT_EQ(Read<Book>(Call("get_featured_book", EmptyBody{})).id, Suite().cat);
}

TEST_P(LibraryEndpointsTest, ListActionsAnswerBareArrays) {
    const SuiteLibrary& b = Suite();
    struct Case {
        const char* action;
        // Filled while the table is being built, so the requests have all been sent before the
        // first row is checked.
        RawAnswer answer;
        // Compared in order, so these ids also fix how each action sorts its books.
        std::vector<std::uint32_t> ids;
    };
    // The profile is new, which is why its ongoing and favourite lists are empty. An unknown id
    // such as 999999 is left out of get_books_by_ids without an error. Offset 1 with limit 1 picks
    // the second of the publisher's three books, the wolf.
    const Case cases[] = {
        {"get_books_by_ids",
         Call("get_books_by_ids", BooksByIdsGetBody{{b.rocket, b.cat, 999999}}),
         {b.rocket, b.cat}},
        {"get_books_by_category",
         Call("get_books_by_category",
              BooksByCategoryGetBody{GetBook(b.cat).categories[0].id, Profile(), 0, 30}),
         {b.cat, b.wolf}},
        {"get_books_by_publisher",
         Call("get_books_by_publisher", BooksByPublisherGetBody{QUILLANE_PUBLISHER_ID, -1, 0, 30}),
         {b.cat, b.wolf, b.rocket}},
        {"paged by publisher",
         Call("get_books_by_publisher", BooksByPublisherGetBody{QUILLANE_PUBLISHER_ID, -1, 1, 1}),
         {b.wolf}},
        {"get_similar_books",
         Call("get_similar_books", SimilarBooksGetBody{_family.profileId, b.cat}),
         {b.wolf, b.rocket}},
        {"get_recommended_readings (a child of 5)",
         Call("get_recommended_readings", RecommendedReadingsGetBody{_family.profileId}),
         {b.cat, b.wolf}},
        {"get_ongoing_readings", Call("get_ongoing_readings", OngoingReadingsGetBody{_family.profileId}), {}},
        {"get_favorite_books", Call("get_favorite_books", FavoritesGetBody{_family.profileId}), {}},
        {"get_unpublished_books",
         Call("get_unpublished_books", UnpublishedBooksGetBody{Profile(), 0, 30}),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_EQ(c.answer.status, 200) << c.answer.body;
        // Checked on the raw text, because the client builds its list record by putting the bare
        // array inside an object.
        EXPECT_EQ(c.answer.body.front(), '[');
        EXPECT_EQ(IdsOf(Parse<std::vector<Book>>(c.answer.body)), c.ids);
        // The client wraps the array as the one member of a list record.
        EXPECT_EQ(IdsOf(Parse<BooksList>("{\"books\":" + c.answer.body + "}").books), c.ids);
    }

    const RawAnswer categories = Call("get_categories", CategoriesGetBody{Profile(), 0, 30});
    ASSERT_EQ(categories.body.front(), '[');
    const auto list = Parse<CategoriesList>("{\"categories\":" + categories.body + "}").categories;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].categoryName, "animaux");
    EXPECT_EQ(list[0].name, "Les animaux");
    // A listed category carries its id as text, while the categories of a book carry it as a
    // number.
    EXPECT_EQ(list[0].id, std::to_string(GetBook(b.cat).categories[0].id));
    EXPECT_EQ(IdsOf(list[0].books), (std::vector<std::uint32_t>{b.cat, b.wolf}))
        << "the unpublished book is left out";
    EXPECT_EQ(list[1].name, "La nuit");
    EXPECT_EQ(list[2].name, "Les voyages");
    // Offset 1 and limit 1 must give the second category of the full list above.
    const auto second =
        Read<std::vector<Category>>(Call("get_categories", CategoriesGetBody{Profile(), 1, 1}));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].name, "La nuit");
}

TEST_P(LibraryEndpointsTest, FavoritesAndPagesReadFollowTheProfile) {
    const std::uint32_t cat = Suite().cat;
    const std::vector<std::uint32_t> pages = PageIds(cat);
    SetFavorite(cat, true);
    const auto favorites = Books("get_favorite_books", FavoritesGetBody{_family.profileId});
    ASSERT_EQ(IdsOf(favorites), std::vector<std::uint32_t>{cat});
    EXPECT_TRUE(favorites[0].favorite);
    // Offset 0 and limit 1 ask for the first category alone, and the cat is the first book in it.
    const auto category =
        Read<std::vector<Category>>(Call("get_categories", CategoriesGetBody{Profile(), 0, 1}));
    EXPECT_TRUE(category.at(0).books.at(0).favorite) << "every list says it for this profile";
    // The same request with the same key but without a profile, so the difference comes from the
    // profile id.
    const auto publicly = Read<std::vector<Category>>(Call("get_categories", CategoriesGetBody{-1, 0, 1}));
    EXPECT_FALSE(publicly.at(0).books.at(0).favorite) << "and never without a profile";

    // The first spread: the blank page before the book (id 0) and the first page.
    ReadPages({0, pages[0]});
    auto ongoing = Books("get_ongoing_readings", OngoingReadingsGetBody{_family.profileId});
    ASSERT_EQ(IdsOf(ongoing), std::vector<std::uint32_t>{cat});
    EXPECT_EQ(ongoing[0].lastReadPageNumber, 1u);
    EXPECT_EQ(ongoing[0].lastReadPageId, pages[0]);
    EXPECT_EQ(IdsOf(Books("get_recommended_readings", RecommendedReadingsGetBody{_family.profileId})),
              std::vector<std::uint32_t>{Suite().wolf})
        << "a book begun is no longer recommended";

    // Reported out of order, the third page before the second, to show that the highest page
    // counts and not the last one named.
    ReadPages({pages[2], pages[1]});
    EXPECT_EQ(GetBook(cat).lastReadPageNumber, 0u) << "get_book has no profile";
    EXPECT_EQ(Books("get_favorite_books", FavoritesGetBody{_family.profileId}).at(0).lastReadPageNumber, 3u)
        << "the highest page of the spread";

    // Mixes a real page with an unknown one. The whole report must be refused: had pages[3] been
    // counted, the last page read would be 4 instead of 3.
    const RawAnswer unknown =
        Call("increment_page_read", IncrementPageReadSetBody{_family.profileId, {pages[3], 999999}});
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(ErrorOf(unknown), "page_not_found");
    EXPECT_EQ(Books("get_favorite_books", FavoritesGetBody{_family.profileId}).at(0).lastReadPageNumber, 3u)
        << "a refused report counts nothing";

    // The fourth of four pages, so the book is now finished.
    ReadPages({pages[3]});
    EXPECT_TRUE(Books("get_ongoing_readings", OngoingReadingsGetBody{_family.profileId}).empty())
        << "a finished book is no longer being read";

    // A second child in the same family. The key stays the same and only the profile id changes,
    // which shows that favourites belong to the child and not to the account.
    const Family sibling = [&] {
        Family other = _family;
        other.profileId =
            Api().Post<UintIdBody>("/api/createProfile.php", NewChild(_family, "Zoé", 4)).result.id;
        return other;
    }();
    EXPECT_TRUE(
        Read<std::vector<Book>>(Call("get_favorite_books", FavoritesGetBody{sibling.profileId})).empty());
    // Passing false takes the favourite away again, and the list becomes empty.
    SetFavorite(cat, false);
    EXPECT_TRUE(Books("get_favorite_books", FavoritesGetBody{_family.profileId}).empty());
}

TEST_P(LibraryEndpointsTest, WithoutAProfileOnlyThePublicCatalogue) {
    // Set first, so that the missing favourite mark below comes from asking without a profile and
    // not from there being no favourite.
    SetFavorite(Suite().cat, true);
    // Here the limit is 0, and both books of the category are still expected.
    const auto books = Read<std::vector<Book>>(Call(
        "get_books_by_category", BooksByCategoryGetBody{GetBook(Suite().cat).categories[0].id, -1, 0, 0}));
    ASSERT_EQ(IdsOf(books), (std::vector<std::uint32_t>{Suite().cat, Suite().wolf}));
    EXPECT_FALSE(books[0].favorite);
    EXPECT_TRUE(Books("get_unpublished_books", UnpublishedBooksGetBody{-1, 0, 30}).empty());
    // Personal lists read without a profile answer empty, whereas the write at the end of this
    // test is refused.
    EXPECT_TRUE(Books("get_favorite_books", FavoritesGetBody{NO_PROFILE}).empty());
    EXPECT_TRUE(Books("get_ongoing_readings", OngoingReadingsGetBody{NO_PROFILE}).empty());
    EXPECT_EQ(IdsOf(Books("get_recommended_readings", RecommendedReadingsGetBody{NO_PROFILE})),
              (std::vector<std::uint32_t>{Suite().cat, Suite().rocket, Suite().wolf}))
        << "for any age: the featured book, then the newest";
    // The cast turns NO_PROFILE back into -1, the form this body takes.
    EXPECT_EQ(Call("get_categories", CategoriesGetBody{static_cast<std::int32_t>(NO_PROFILE), 0, 30}).status,
              200);
    const RawAnswer write = Call("set_favorite_book", FavoriteBookSetBody{NO_PROFILE, Suite().cat, true});
    EXPECT_EQ(write.status, 404) << "personal data needs a profile";
    EXPECT_EQ(ErrorOf(write), "profile_not_found");
}

TEST_P(LibraryEndpointsTest, UnpublishedBooksOnlyForPreviewProfiles) {
    // The request below writes profile id 1 out in full, so the test relies on that profile
    // belonging to the previewer.
    const Family& previewer = Suite().previewer;
    EXPECT_EQ(IdsOf(Read<std::vector<Book>>(CallAction(Api(), "get_unpublished_books",
                                                       UnpublishedBooksGetBody{1, 0, 30}, previewer.key))),
              std::vector<std::uint32_t>{Suite().secret});
    // get_book carries no profile, so here the key alone opens the unpublished book.
    EXPECT_EQ(Read<Book>(CallAction(Api(), "get_book", BookGetBody{Suite().secret}, previewer.key)).title,
              "Le secret");
    // The preview key is not enough for the list: without a profile it comes back empty.
    EXPECT_TRUE(Read<std::vector<Book>>(CallAction(Api(), "get_unpublished_books",
                                                   UnpublishedBooksGetBody{-1, 0, 30}, previewer.key))
                    .empty());

    // For an ordinary family the hidden book gets the same answer as an id that does not exist, so
    // the reply does not reveal it. get_books_by_ids drops it, just as it drops unknown ids.
    const RawAnswer hidden = Call("get_book", BookGetBody{Suite().secret});
    EXPECT_EQ(hidden.status, 404);
    EXPECT_EQ(ErrorOf(hidden), "book_not_found");
    EXPECT_TRUE(Books("get_books_by_ids", BooksByIdsGetBody{{Suite().secret}}).empty());
    EXPECT_EQ(Call("set_favorite_book", FavoriteBookSetBody{_family.profileId, Suite().secret, true}).status,
              404);
}

TEST_P(LibraryEndpointsTest, AnotherFamilysProfileIsRefusedEverywhere) {
    // A second account with its own key. Its profile id goes into the requests below, which are
    // first sent with this family's key.
    const Family other = NewFamily(Api());
    const std::uint32_t theirs = other.profileId;
    const auto signedTheirs = static_cast<std::int32_t>(theirs);
    const std::uint32_t book = Suite().cat;
    const std::uint32_t animals = GetBook(book).categories[0].id;
    struct Case {
        const char* action;
        std::string body;
    };
    // The book, page, category and publisher named here all exist, so a refusal can only be about
    // the profile. The bodies are serialized once and then sent unchanged with different keys.
    const Case personal[] = {
        {"get_similar_books", Serialize(SimilarBooksGetBody{theirs, book})},
        {"get_categories", Serialize(CategoriesGetBody{signedTheirs, 0, 30})},
        {"get_books_by_category", Serialize(BooksByCategoryGetBody{animals, signedTheirs, 0, 30})},
        {"get_books_by_publisher",
         Serialize(BooksByPublisherGetBody{QUILLANE_PUBLISHER_ID, signedTheirs, 0, 30})},
        {"get_recommended_readings", Serialize(RecommendedReadingsGetBody{theirs})},
        {"get_ongoing_readings", Serialize(OngoingReadingsGetBody{theirs})},
        {"increment_page_read", Serialize(IncrementPageReadSetBody{theirs, {PageIds(book)[0]}})},
        {"set_favorite_book", Serialize(FavoriteBookSetBody{theirs, book, true})},
        {"get_favorite_books", Serialize(FavoritesGetBody{theirs})},
        {"get_unpublished_books", Serialize(UnpublishedBooksGetBody{signedTheirs, 0, 30})},
    };
    for (const Case& c : personal) {
        SCOPED_TRACE(c.action);
        // Another family's profile gets the same 404 and profile_not_found as a profile that does
        // not exist, so the answer does not tell the two apart.
        const RawAnswer refused = Api().PostRaw(ActionPath(c.action), c.body, _family.key);
        EXPECT_EQ(refused.status, 404) << refused.body;
        EXPECT_EQ(ErrorOf(refused), "profile_not_found");
        EXPECT_EQ(Api().PostRaw(ActionPath(c.action), c.body).status, 401) << "no key";
        EXPECT_EQ(Api().PostRaw(ActionPath(c.action), c.body, "not-a-key").status, 401);
        // Comes last in each round, after the refusals. For set_favorite_book this is the call
        // that creates the favourite looked for after the loop.
        EXPECT_EQ(Api().PostRaw(ActionPath(c.action), c.body, other.key).status, 200) << "their own key";
    }
    // An empty object names no book, yet the answer is 401 and not 400: the key is checked before
    // the body is judged.
    for (const char* action : {"get_book", "get_books_by_ids", "get_featured_book"})
        EXPECT_EQ(Api().PostRaw(ActionPath(action), "{}").status, 401)
            << action << ": the catalogue too needs a key";
    EXPECT_TRUE(
        Read<std::vector<Book>>(CallAction(Api(), "get_favorite_books", FavoritesGetBody{theirs}, other.key))
            .at(0)
            .favorite)
        << "their favourite, set by them";
    // The refused attempts and the other family's favourite must leave this family's own list
    // untouched.
    EXPECT_TRUE(Books("get_favorite_books", FavoritesGetBody{_family.profileId}).empty());
}

TEST_P(LibraryEndpointsTest, MalformedAndUnknownIdsAreRefused) {
    struct Case {
        const char* action;
        // Kept as text and posted raw, so a row can send broken JSON or a value of the wrong type,
        // which the body structs could not express.
        std::string body;
        int status;
        const char* error;
    };
    // The same valid book id 101 times, so it is the length of the list that gets refused and not
    // an unknown book.
    const std::vector<std::uint32_t> tooMany(101, Suite().cat);
    // A value that cannot be an id (zero, negative, text) or a body that is not JSON answers 400,
    // while a well-formed id that matches nothing answers 404. Profile ids differ: -1 means no
    // profile, -2 is malformed, and 0 is looked up and not found.
    const Case cases[] = {
        {"get_book", R"({"id":0})", 400, "invalid_request"},
        {"get_book", R"({"id":-3})", 400, "invalid_request"},
        {"get_book", R"({"id":"12"})", 400, "invalid_request"},
        {"get_book", R"({"id":999999})", 404, "book_not_found"},
        {"get_book", "{", 400, "invalid_request"},
        {"get_books_by_ids", R"({"booksIds":[1,0]})", 400, "invalid_request"},
        {"get_books_by_ids", Serialize(BooksByIdsGetBody{tooMany}), 400, "too_many_books"},
        {"get_books_by_category", R"({"categoryId":0,"profileId":-1})", 400, "invalid_request"},
        {"get_books_by_category", R"({"categoryId":999999,"profileId":-1})", 404, "category_not_found"},
        {"get_books_by_publisher", R"({"publisherId":999999,"profileId":-1})", 404, "publisher_not_found"},
        {"get_categories", R"({"profileId":-2,"offset":0,"limit":30})", 400, "invalid_request"},
        {"get_categories", R"({"profileId":0,"offset":0,"limit":30})", 404, "profile_not_found"},
        {"get_similar_books", Serialize(SimilarBooksGetBody{_family.profileId, 999999}), 404,
         "book_not_found"},
        {"set_favorite_book", Serialize(FavoriteBookSetBody{_family.profileId, 999999, true}), 404,
         "book_not_found"},
        {"set_favorite_book", Serialize(FavoriteBookSetBody{_family.profileId, 0, true}), 400,
         "invalid_request"},
        {"increment_page_read", Serialize(IncrementPageReadSetBody{_family.profileId, tooMany}), 400,
         "too_many_pages"},
    };
    for (const Case& c : cases) {
        // Cuts the body to 60 characters, since the rows with 101 ids would otherwise flood the
        // trace.
        SCOPED_TRACE(std::string(c.action) + " " + c.body.substr(0, 60));
        const RawAnswer answer = Api().PostRaw(ActionPath(c.action), c.body, _family.key);
        EXPECT_EQ(answer.status, c.status) << answer.body;
        EXPECT_EQ(ErrorOf(answer), c.error);
    }
    // The featured book is asked with no body at all.
    EXPECT_EQ(Api().PostRaw(ActionPath("get_featured_book"), "", _family.key).status, 200);
}

} // namespace
} // namespace Quillane::Testing
