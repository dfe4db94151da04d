/*
 * Parses voice tables given as strings and checks the lines that come back or the message of the
 * exception thrown. A line holds a clip path, a tab and the text to say, in which {shown|said}
 * gives one word two spellings. Parsing keeps the path, the text and the line number, and Spoken()
 * and Shown() then each pick one side of the braces. The path rule is also tested by itself.
 */
#include "voicegen/VoiceTable.h"

#include <gtest/gtest.h>

using Quillane::Tools::VoiceTable;

TEST(VoiceTable, ReadsClipsAndSkipsCommentsAndBlankLines) {
    const auto lines = VoiceTable::Parse("# shell voices\n"
                                         "\n"
                                         "GameSounds/Shell/bonjour\tBonjour ! Je suis Fenouil.\r\n"
                                         "   # indented comment\n"
                                         "WorldWidePhonems/ch\t [[S]] \n",
                                         "voices.tsv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].clipPath, "GameSounds/Shell/bonjour");
    EXPECT_EQ(lines[0].text, "Bonjour ! Je suis Fenouil.");
    EXPECT_EQ(lines[0].lineNumber, 3);
    EXPECT_EQ(lines[1].clipPath, "WorldWidePhonems/ch");
    // Spaces around the text are dropped, as is the carriage return of a Windows line ending in
    // the first clip.
    EXPECT_EQ(lines[1].text, "[[S]]");
    EXPECT_EQ(lines[1].lineNumber, 5);
}

TEST(VoiceTable, IgnoresAByteOrderMark) {
    // The last hex escape ends only because G is no hex digit; a path starting with a letter from
    // a to f would be swallowed by it and need a split literal.
    const auto lines = VoiceTable::Parse("\xEF\xBB\xBFGameSounds/a\tBravo !\n", "voices.tsv");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].clipPath, "GameSounds/a");
}

TEST(VoiceTable, RejectsBadLinesNamingFileAndLine) {
    struct Case {
        const char* table;
        const char* expected; // part of the message
    };
    // A line without a tab and a line with nothing after the tab get different messages, while an
    // empty path falls under the path rule. A respelling needs both sides filled and cannot be
    // nested, and a stray closing brace is refused like an unclosed one.
    const Case cases[] = {
        {"GameSounds/a Bonjour\n", "voices.tsv:1: expected a clip path"},
        {"# ok\nGameSounds/a\t\n", "voices.tsv:2: clip GameSounds/a has no text"},
        {"../outside\tBonjour\n", "must be a relative path"},
        {"/etc/passwd\tBonjour\n", "must be a relative path"},
        {"GameSounds/../../x\tBonjour\n", "must be a relative path"},
        {"GameSounds\\a\tBonjour\n", "must be a relative path"},
        {"GameSounds//a\tBonjour\n", "must be a relative path"},
        {"GameSounds/a/\tBonjour\n", "must be a relative path"},
        {"\tBonjour\n", "must be a relative path"},
        {"GameSounds/a\tUn\nGameSounds/a\tDeux\n", "voices.tsv:2: clip GameSounds/a is listed twice"},
        {"GameSounds/a\tJe suis {Fenouil\n", "a respelling is written {shown|said}"},
        {"GameSounds/a\tJe suis {Fenouil}\n", "a respelling is written {shown|said}"},
        {"GameSounds/a\tJe suis {|Fenouille}\n", "a respelling is written {shown|said}"},
        {"GameSounds/a\tJe suis {Fenouil|}\n", "a respelling is written {shown|said}"},
        {"GameSounds/a\tJe suis {a{b|c}|d}\n", "a respelling is written {shown|said}"},
        {"GameSounds/a\tJe suis Fenouil}\n", "a respelling is written {shown|said}"},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped because only the exception matters; getting past this call is
            // itself the failure, and the loop goes on to the next case.
            VoiceTable::Parse(c.table, "voices.tsv");
            ADD_FAILURE() << "accepted: " << c.table;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.table << " gave: " << error.what();
        }
    }
}

TEST(VoiceTable, SafeClipPaths) {
    for (const char* path :
         {"a", "GameSounds/Shell/bonjour", "WorldWidePhonems/e_aigu", "GameSounds/ReadAlone/lami"})
        EXPECT_TRUE(VoiceTable::IsSafeClipPath(path)) << path;
    // Empty parts, dot parts, backslashes, drive letters and line breaks are refused even where
    // the path would stay inside the content folder, as with ./a or a//b.
    for (const char* path : {"", "/a", "a/..", "./a", "a\\b", "a//b", "a/", "C:/x", "a\nb"})
        EXPECT_FALSE(VoiceTable::IsSafeClipPath(path)) << path;
}

TEST(VoiceTable, RespellingsChangeOnlyWhatIsSaid) {
    const auto good =
        VoiceTable::Parse("a\tJe suis {Fenouil|Fenouille}, le {renard|renar}.\nb\tSans rien.\n", "t");
    ASSERT_EQ(good.size(), 2u);
    // Text outside the braces reaches both versions untouched, including the comma and full stop
    // right after them. A line without braces gives the same string twice.
    EXPECT_EQ(good[0].Spoken(), "Je suis Fenouille, le renar.");
    EXPECT_EQ(good[0].Shown(), "Je suis Fenouil, le renard.");
    EXPECT_EQ(good[1].Spoken(), "Sans rien.");
    EXPECT_EQ(good[1].Shown(), "Sans rien.");
}
