/*
 * Checks the library's request and answer bodies against literal JSON. Requests are serialised and
 * compared as exact text, so member names and order both count. Answers are parsed, then
 * questioned through their helper methods for author names, age ranges, pages and narration.
 */
#include "wire/LibraryBodies.h"
#include "json/JsonMapper.h"

#include <gtest/gtest.h>

namespace {

using Quillane::Parse;
using Quillane::Serialize;

TEST(LibraryBodies, RequestBodiesListTheirMembersInOrderWithSignedProfiles) {
    EXPECT_EQ(Serialize(QuillaneAPI::CategoriesGetBody{-1, 0, 30}),
              R"({"profileId":-1,"offset":0,"limit":30})");
    EXPECT_EQ(Serialize(QuillaneAPI::IncrementPageReadSetBody{7, {11, 12}}),
              R"({"profileId":7,"pages":[11,12]})");
    EXPECT_EQ(Serialize(QuillaneAPI::FavoriteBookSetBody{7, 3, true}),
              R"({"profileId":7,"bookId":3,"favorite":true})");
}

// The ages arrive as strings and are joined into "3-6 ans". Page 1 is the one with id 32, so the
// argument counts from zero and is not an id. A page that does not exist gives a null pointer,
// also when the book came without any pages.
TEST(LibraryBodies, ABookReadsItsNestedRecordsAndLeavesMissingOnesEmpty) {
    const auto book = Parse<QuillaneAPI::Book>(
        R"({"id":3,"title":"Le lapin","authors":[{"id":1,"first_name":"Jeanne","last_name":"Roux"}],)"
        R"("age":{"min":"3","max":"6"},"pages":[{"id":31,"number":0,"audio":{"url":"http://x/a.mp3"},)"
        R"("words":[{"text":"Il","start_time":0.1,"end_time":0.4}]},{"id":32,"number":1}],"extra":[1]})");
    EXPECT_EQ(book.authors.at(0).Name(), "Jeanne Roux");
    EXPECT_EQ(book.age.Ages(), "3-6 ans");
    ASSERT_NE(book.GetBookPage(1), nullptr);
    EXPECT_EQ(book.GetBookPage(1)->id, 32u);
    EXPECT_TRUE(book.GetBookPage(0)->hasAudio());
    EXPECT_FALSE(book.GetBookPage(1)->hasAudio());
    EXPECT_FLOAT_EQ(book.GetBookPage(0)->words.at(0).end_time, 0.4f);
    EXPECT_EQ(book.GetBookPage(2), nullptr);
    EXPECT_EQ(Parse<QuillaneAPI::Book>(R"({"id":4})").GetBookPage(0), nullptr);
}

TEST(LibraryBodies, NarrationIsOneOfTheTypeIdentifiers) {
    struct Case {
        const char* mergedType;
        bool readToMe;
    };
    // The type is a comma-separated list and "audio" has to be a whole entry: "text,audio"
    // matches, while "audiobook" and "noaudio" merely contain the word.
    for (const Case& c : {Case{"audio", true}, Case{"text,audio", true}, Case{"audio,illustrated", true},
                          Case{"audiobook", false}, Case{"text,noaudio", false}, Case{"", false}}) {
        QuillaneAPI::Book book;
        book.mergedType = c.mergedType;
        EXPECT_EQ(book.readToMe(), c.readToMe) << c.mergedType;
    }
}

TEST(LibraryBodies, ATranscriptionFileReadsAsThePagesJsonRecord) {
    const auto json = Parse<QuillaneAPI::BookPageJSON>(
        R"({"words":[{"text":"l'enfant","start_time":1.5,"end_time":2.0},{"text":"dort","start_time":2.0,"end_time":2.4}]})");
    ASSERT_EQ(json.words.size(), 2u);
    EXPECT_EQ(json.words[0].text, "l'enfant");
}

} // namespace
