/*
 * Feeds literal server answers to LibraryAnswer::Read and checks what it makes of them: a value, a
 * refusal, or an answer it cannot read. A list is read under the name of its field, a single
 * object with std::nullopt.
 */
#include "library/LibraryAnswer.h"
#include "wire/LibraryBodies.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

using QuillaneAPI::BooksList;

TEST(LibraryAnswerTest, ListsComeAsBareArraysAndBooksAsObjects) {
    EXPECT_EQ(
        LibraryAnswer::Read<BooksList>(R"([{"id":3,"title":"Le lapin"},{"id":4}])", "books").books.size(),
        2u);
    EXPECT_TRUE(LibraryAnswer::Read<BooksList>("[]", "books").books.empty());
    EXPECT_EQ(LibraryAnswer::Read<QuillaneAPI::CategoriesList>(R"([{"id":"7","name":"Animaux","books":[]}])",
                                                               "categories")
                  .categories.at(0)
                  .name,
              "Animaux");
    // An empty "error" is no refusal, and a book without "pages" reads as one with none.
    const auto book =
        LibraryAnswer::Read<QuillaneAPI::Book>(R"({"id":3,"title":"Le lapin","error":""})", std::nullopt);
    EXPECT_EQ(book.title, "Le lapin");
    EXPECT_TRUE(book.pages.empty());
}

TEST(LibraryAnswerTest, AnErrorObjectIsARefusalAndOtherShapesAreUnreadable) {
    struct Case {
        const char* answer;
        bool list;
        bool refused;
    };
    // Only an object with a filled "error" counts as refused, whichever shape was asked for. An
    // object in place of a list is merely unreadable, even when it holds "books".
    for (const Case& c :
         {Case{R"({"error":"profile_not_found"})", true, true},
          Case{R"({"error":"book_not_found"})", false, true}, Case{R"({"books":[]})", true, false},
          Case{"[1,2]", false, false}, Case{"<html>502</html>", true, false},
          Case{R"([{"id":"three"}])", true, false}, Case{"", true, false}}) {
        try {
            if (c.list)
                LibraryAnswer::Read<BooksList>(c.answer, "books");
            else
                LibraryAnswer::Read<QuillaneAPI::Book>(c.answer, std::nullopt);
            // Reached only when Read returned normally, which none of these answers may allow.
            ADD_FAILURE() << c.answer << " was read";
        } catch (const LibraryAnswer::Refused&) {
            EXPECT_TRUE(c.refused) << c.answer;
        } catch (const std::exception&) {
            EXPECT_FALSE(c.refused) << c.answer;
        }
    }
}

} // namespace
} // namespace Quillane
