/*
 * Hands file names and contents held in memory to the validator, which answers with an empty
 * string for sound content and with a fault text otherwise. The extension in the name decides
 * which rules apply, so plain text passes as .txt but not as .svg.
 */
#include "contentcopy/ContentValidator.h"

#include <gtest/gtest.h>

using Quillane::Tools::ContentValidator;

TEST(ContentValidator, AcceptsSoundRecordsAndPictures) {
    EXPECT_EQ(
        ContentValidator::Check("GameData/Hangman/Han_0001.json", R"({"menuName": "lit", "words": []})"), "");
    EXPECT_EQ(
        ContentValidator::Check("a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)"),
        "");
    EXPECT_EQ(ContentValidator::Check("notes.txt", "anything"), "");
}

TEST(ContentValidator, BrokenJsonIsReportedWithItsLineAndColumn) {
    struct Case {
        const char* json;
        const char* place;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": \n}", "line 4, column 1"},
        {"{\"a\": [1, 2,]}", "line 1, column 13"},
        {"{\"a\": 1}\n{\"b\": 2}", "line 2"},
        {"{\"a\": 1", "line 1"},
        {"", "line 1"},
    };
    for (const Case& c : cases) {
        const std::string fault = ContentValidator::Check("x.json", c.json);
        EXPECT_NE(fault.find(c.place), std::string::npos) << c.json << " gave: " << fault;
    }
}

TEST(ContentValidator, BrokenOrSizelessSvgIsRefused) {
    EXPECT_NE(ContentValidator::Check("a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\""), "");
    EXPECT_NE(ContentValidator::Check("a.svg", "not xml"), "");
    // Closed properly, yet refused: it has neither width and height nor a viewBox.
    EXPECT_NE(ContentValidator::Check("a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"), "");
}
