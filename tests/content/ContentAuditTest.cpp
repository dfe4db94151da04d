// The check of the whole content tree that the build runs: a small tree of its own passes, each fault
// made in it is reported with its file and why (and fails the command the build runs), the shipped tree
// passes, and docs/content.md shows the counts the build reports.
#include "contentaudit/ContentAudit.h"
#include "ScratchDir.h"
#include "common/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using Quillane::Tools::AtomicFile;
using Quillane::Tools::ContentAudit;
using Quillane::Tools::ContentFault;
using Quillane::Tools::ContentTree;

// Creates the folders on the way and overwrites what the file held, so a case can use it both to
// add a record and to spoil one.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Group 0 teaches a, i and o and lists Alp_0003 (type 0) and Mem_0006 (type 3); group 1 teaches l,
// r and m and lists Dec_0006, Han_0006 and Rea_0007 (types 1, 2 and 5). The type numbers are those
// in the levelInfo.json files. Paint, type 4, is in no group and still passes. The cases edit this
// text by exact match, spaces included, so reformatting it breaks them.
const char* const GROUPS = R"({"m_items": [
 {"m_index": 0, "m_phonemes": ["a", "i", "o"],
  "m_graphemes": [{"grapheme": "a", "sound": "WorldWidePhonems/a"}, {"grapheme": "i", "sound": "WorldWidePhonems/i"},
                  {"grapheme": "o", "sound": "WorldWidePhonems/o"}],
  "m_levels": [{"m_levelType": 0, "m_levelIndex": 3}, {"m_levelType": 3, "m_levelIndex": 6}]},
 {"m_index": 1, "m_phonemes": ["l", "r", "m"],
  "m_graphemes": [{"grapheme": "l", "sound": "WorldWidePhonems/l"}, {"grapheme": "r", "sound": "WorldWidePhonems/r"},
                  {"grapheme": "m", "sound": "WorldWidePhonems/m"}],
  "m_levels": [{"m_levelType": 1, "m_levelIndex": 6}, {"m_levelType": 2, "m_levelIndex": 6},
               {"m_levelType": 5, "m_levelIndex": 7}]}]})";

// One word whose graphemes spell it: l + i + t = lit. The silent t names no clip and is taught by
// no group, which the audit accepts. The same text serves as Han_0007 in the case of two equal
// levels and as the source record in the command test.
const char* const DICTATION = R"({"menuName": "l, r", "m_phonemes": ["l", "r"], "words": [
 {"completeWord": "lit", "completeSound": "WorldWideSounds/lit", "image": "WorldWideImages/lit",
  "phonemes": [{"sound": "WorldWidePhonems/l", "grapheme": "l"}, {"sound": "WorldWidePhonems/i", "grapheme": "i"},
               {"sound": "", "grapheme": "t", "silent": true}],
  "trickAnswers": [{"sound": "WorldWidePhonems/r", "grapheme": "r"}]}]})";

// A tree that passes: two groups, the six guest levels, their clips, pictures and the fonts.
void WriteGoodTree(const fs::path& root) {
    // The records stay within what their own group or an earlier one teaches: Dec_0006 is in group
    // 1, so its answers can also use a, i and o of group 0.
    const fs::path data = root / "GameData";
    Write(data / "PhonemesGroupsList.json", GROUPS);
    // LevelIndexes says which records the activity offers; a record's name carries that index
    // padded to four digits, so 3 is Alp_0003.
    Write(data / "AlphabeticPrinciple/levelInfo.json", R"({"Type": 0, "LevelIndexes": [3]})");
    Write(data / "AlphabeticPrinciple/Alp_0003.json",
          R"({"m_phonemes": ["a"], "Steps": [{"Sound": "WorldWidePhonems/a", "DisplayName": "a",
              "WordsLists": [{"Words": ["i", "o"]}]}]})");
    Write(data / "Decodage/levelInfo.json", R"({"Type": 1, "LevelIndexes": [6]})");
    Write(data / "Decodage/Dec_0006.json",
          R"({"DisplayName": "la", "m_phonemes": ["l"], "Steps": [{"Sound": "WorldWideSounds/Syllabes/la",
              "Answers": ["la", "li", "lo"]}]})");
    Write(data / "Hangman/levelInfo.json", R"({"Type": 2, "LevelIndexes": [6]})");
    Write(data / "Hangman/Han_0006.json", DICTATION);
    Write(data / "Memory/levelInfo.json", R"({"Type": 3, "LevelIndexes": [6]})");
    Write(data / "Memory/Mem_0006.json",
          R"({"DisplayName": "a", "m_phonemes": ["a"], "Answers": [{"Text": "a", "Type": 2},
              {"Text": "a", "Type": 1}, {"Text": "a", "Type": 0}]})");
    Write(data / "Paint/levelInfo.json", R"({"Type": 4, "LevelIndexes": [1]})");
    Write(data / "Paint/Pai_0001.json", R"({"m_instructions": "GameSounds/Paint/Pai_0001"})");
    Write(data / "ReadAlone/levelInfo.json", R"({"Type": 5, "LevelIndexes": [7]})");
    // There is one sentence, so the only valid line range is 0 to 0, counted from zero.
    Write(data / "ReadAlone/Rea_0007.json",
          R"({"StoryName": "Lili", "m_phonemes": ["l"], "Sentences": ["Lili lit."],
              "ReadAloudGroups": [{"Image": "WorldWideImages/lit", "Audio": "WorldWideSounds/lit",
                                   "StartSentence": 0, "EndSentence": 0}]})");
    // Empty files are enough: the tree passes with them, so what counts here is that a clip is
    // present, not how it sounds.
    for (const char* clip :
         {"WorldWidePhonems/a", "WorldWidePhonems/i", "WorldWidePhonems/o", "WorldWidePhonems/l",
          "WorldWidePhonems/m", "WorldWidePhonems/r", "WorldWideSounds/lit", "WorldWideSounds/Syllabes/la",
          "GameSounds/Paint/Pai_0001"})
        Write(root / (std::string(clip) + ".wav"), "");
    Write(root / "WorldWideImages/lit.svg", "");
    for (const char* font :
         {"Andika-Regular.ttf", "Andika-Bold.ttf", "Ecolier-court.ttf", "NotoColorEmoji.ttf"})
        Write(root / "fonts" / font, "");
}

// The source folder doesn't exist, so faults name the file in the tree itself, which is what the
// cases compare. The vector is returned by value, because audit ends with this call.
std::vector<ContentFault> Audit(const fs::path& root) {
    const ContentTree tree(root, root / "no-source");
    ContentAudit audit(tree);
    audit.Run();
    return audit.Faults();
}

// No faults give an empty string, so comparing with "" prints each unexpected fault when a test
// fails.
std::string Describe(const std::vector<ContentFault>& faults) {
    std::string text;
    for (const ContentFault& fault : faults)
        text += fault.file + ": " + fault.reason + "\n";
    return text;
}

// Changes the first match only. If from isn't found the test fails, which catches a case whose
// text no longer fits the records; the assertion leaves this function but not its caller, and the
// file stays as it was.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = AtomicFile::Read(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    Write(file, text.replace(at, from.size(), to));
}

TEST(ContentAudit, ASoundTreePassesAndEachFaultIsReportedWithItsFileAndWhy) {
    // Each case damages a fresh good tree and expects a fault that names the given file and
    // contains the given part of the reason.
    struct Case {
        const char* fault;
        std::function<void(const fs::path&)> make;
        const char* file;   // the file named, relative to the tree
        const char* reason; // a part of the reason
    };
    const fs::path han = "GameData/Hangman/Han_0006.json";
    const Case cases[] = {
        {"a word without its clip",
         [](const fs::path& root) { fs::remove(root / "WorldWideSounds/lit.wav"); },
         "GameData/Hangman/Han_0006.json", "word \"lit\": clip WorldWideSounds/lit is missing"},
        {"a grapheme of a later group",
         [](const fs::path& root) {
             // The "o" in the word list becomes "m". Group 0 lists this level, while m belongs to
             // group 1, so the level would use it too early.
             Replace(root / "GameData/AlphabeticPrinciple/Alp_0003.json", "\"o\"", "\"m\"");
         },
         "GameData/AlphabeticPrinciple/Alp_0003.json",
         "grapheme \"m\" is taught in group 1, after this level's group 0"},
        {"a pea of a sound no group teaches",
         [han](const fs::path& root) {
             // Hits the trick answer, the one place where the clip r and the grapheme r stand
             // together. The clip stays valid, so only the grapheme is at fault.
             Replace(root / han, "WorldWidePhonems/r\", \"grapheme\": \"r",
                     "WorldWidePhonems/r\", \"grapheme\": \"rr");
         },
         "GameData/Hangman/Han_0006.json", "grapheme \"rr\" is taught by no group"},
        {"a pea too long to read",
         [han](const fs::path& root) {
             // The word has to change along with the grapheme, l + i + tsss = litsss, or its
             // spelling would be a second fault.
             Replace(root / han, "\"sound\": \"\", \"grapheme\": \"t\"",
                     "\"sound\": \"\", \"grapheme\": \"tsss\"");
             Replace(root / han, "\"completeWord\": \"lit\"", "\"completeWord\": \"litsss\"");
         },
         "GameData/Hangman/Han_0006.json", "\"tsss\" is too long to read on a pea"},
        {"a word with a missing picture",
         [](const fs::path& root) { fs::remove(root / "WorldWideImages/lit.svg"); },
         "GameData/Hangman/Han_0006.json", "picture \"WorldWideImages/lit\" is missing"},
        {"a word spelled otherwise",
         [han](const fs::path& root) {
             Replace(root / han, "\"completeWord\": \"lit\"", "\"completeWord\": \"lits\"");
         },
         "GameData/Hangman/Han_0006.json", "its graphemes spell \"lit\""},
        {"a record that is not JSON",
         [](const fs::path& root) { Write(root / "GameData/Decodage/Dec_0006.json", "{\"Steps\": "); },
         "GameData/Decodage/Dec_0006.json", "not a DecodageData: invalid JSON"},
        {"a record of the wrong shape",
         [](const fs::path& root) { Write(root / "GameData/Decodage/Dec_0006.json", "{\"Steps\": \"la\"}"); },
         "GameData/Decodage/Dec_0006.json", "not a DecodageData"},
        {"a listed level without its record",
         [](const fs::path& root) { fs::remove(root / "GameData/Memory/Mem_0006.json"); },
         "GameData/Memory/levelInfo.json", "Mem_0006 is listed but has no record"},
        {"a level no group lists",
         [](const fs::path& root) {
             // Group 0 now lists index 9 in place of 6, so Mem_0006 is still in its index but in
             // no group.
             Replace(root / "GameData/PhonemesGroupsList.json", "{\"m_levelType\": 3, \"m_levelIndex\": 6}",
                     "{\"m_levelType\": 3, \"m_levelIndex\": 9}");
         },
         "GameData/Memory/Mem_0006.json", "no phoneme group lists it"},
        {"a group listing a level no index offers",
         [](const fs::path& root) {
             // Keeps 6 and adds 9, so Mem_0006 itself stays properly listed.
             Replace(root / "GameData/PhonemesGroupsList.json", "{\"m_levelType\": 3, \"m_levelIndex\": 6}",
                     "{\"m_levelType\": 3, \"m_levelIndex\": 6}, {\"m_levelType\": 3, \"m_levelIndex\": 9}");
         },
         "GameData/PhonemesGroupsList.json", "group 0 lists Mem_0009, which no index offers"},
        {"a level in a group none of its phonemes names",
         [](const fs::path& root) {
             Replace(root / "GameData/Memory/Mem_0006.json", "\"m_phonemes\": [\"a\"]",
                     "\"m_phonemes\": [\"l\"]");
         },
         "GameData/Memory/Mem_0006.json", "its m_phonemes name group(s) 1 but group(s) 0 list it"},
        {"two groups naming one phoneme",
         [](const fs::path& root) {
             // Group 0 has "a" and group 1 gets "A": the clash has to be found regardless of case.
             Replace(root / "GameData/PhonemesGroupsList.json", "\"m_phonemes\": [\"l\", \"r\", \"m\"]",
                     "\"m_phonemes\": [\"l\", \"r\", \"m\", \"A\"]");
         },
         "GameData/PhonemesGroupsList.json", "groups 0 and 1 both name the phoneme \"A\""},
        {"two levels playing the same",
         [han](const fs::path& root) {
             // The copy is also added to the index and to group 1, so it is a fully listed level
             // and differs from a good one only in playing like Han_0006.
             Write(root / "GameData/Hangman/Han_0007.json", DICTATION);
             Write(root / "GameData/Hangman/levelInfo.json", R"({"Type": 2, "LevelIndexes": [6, 7]})");
             Replace(root / "GameData/PhonemesGroupsList.json", "{\"m_levelType\": 2, \"m_levelIndex\": 6}",
                     "{\"m_levelType\": 2, \"m_levelIndex\": 6}, {\"m_levelType\": 2, \"m_levelIndex\": 7}");
         },
         "GameData/Hangman/Han_0007.json", "plays the same as Han_0006"},
        {"one picture for two words",
         [han](const fs::path& root) {
             // The first "]}]}" is the end of the record, so this closes the word lit and adds a
             // second one, rat, correctly spelled and with clips that exist. Both words name the
             // same picture.
             Replace(root / han, "]}]}",
                     R"(]}, {"completeWord": "rat", "completeSound": "WorldWideSounds/lit",
                 "image": "WorldWideImages/lit", "phonemes": [{"sound": "WorldWidePhonems/r", "grapheme": "r"},
                 {"sound": "WorldWidePhonems/a", "grapheme": "a"}, {"sound": "", "grapheme": "t", "silent": true}],
                 "trickAnswers": [{"sound": "WorldWidePhonems/l", "grapheme": "l"}]}]})");
         },
         "GameData/Hangman/Han_0006.json", "its picture WorldWideImages/lit already shows \"lit\""},
        {"a missing guest level",
         [](const fs::path& root) {
             // The record Pai_0001 stays on disk; it counts as missing because the index no longer
             // offers it.
             Write(root / "GameData/Paint/levelInfo.json", R"({"Type": 4, "LevelIndexes": [2]})");
         },
         "GameData/Paint/Pai_0001.json", "the guest level Pai_0001 is missing"},
        {"a paint level without its spoken instruction",
         [](const fs::path& root) { fs::remove(root / "GameSounds/Paint/Pai_0001.wav"); },
         "GameData/Paint/Pai_0001.json", "instruction: clip GameSounds/Paint/Pai_0001 is missing"},
        {"a layout naming a missing clip",
         [](const fs::path& root) {
             Write(root / "GameData/Layouts/HangmanLayout.json",
                   R"({"instruction": "GameSounds/Avatar/Hangman/consigne"})");
         },
         "GameData/Layouts/HangmanLayout.json", "clip GameSounds/Avatar/Hangman/consigne is missing"},
        {"a story page without its narration",
         [](const fs::path& root) {
             Replace(root / "GameData/ReadAlone/Rea_0007.json", "\"Audio\": \"WorldWideSounds/lit\"",
                     "\"Audio\": \"\"");
         },
         "GameData/ReadAlone/Rea_0007.json", "story page 1: no clip named"},
        {"a story page showing lines the text lacks",
         [](const fs::path& root) {
             Replace(root / "GameData/ReadAlone/Rea_0007.json", "\"EndSentence\": 0", "\"EndSentence\": 1");
         },
         "GameData/ReadAlone/Rea_0007.json", "story page 1: its lines 0 to 1 are not in the text"},
        {"a missing font", [](const fs::path& root) { fs::remove(root / "fonts/Ecolier-court.ttf"); },
         "fonts/Ecolier-court.ttf", "font is missing"},
        {"groups without their graphemes",
         [](const fs::path& root) {
             Replace(root / "GameData/PhonemesGroupsList.json", "\"m_graphemes\"", "\"graphemes\"");
         },
         "GameData/PhonemesGroupsList.json", "group 0 has no m_graphemes list"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so one fault can't carry over into the next.
        ScratchDir scratch;
        WriteGoodTree(scratch.path());
        // Checked before the damage, so what is reported afterwards comes from make.
        ASSERT_EQ(Describe(Audit(scratch.path())), "") << "the sound tree";
        c.make(scratch.path());
        const auto faults = Audit(scratch.path());
        const std::string file = (scratch.path() / c.file).string();
        // One change may raise several faults, so it is enough that one of them has exactly this
        // file and contains the reason.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const ContentFault& fault) {
                                    return fault.file == file &&
                                           fault.reason.find(c.reason) != std::string::npos;
                                }))
            << c.fault << ", reported:\n"
            << Describe(faults);
    }
}

TEST(ContentAudit, AGuestLevelOfAnActivityWithNoLevelsYetIsAWarningNotAFault) {
    ScratchDir scratch;
    WriteGoodTree(scratch.path());
    // Unlike the missing guest level case above, where Paint still has an index, the whole
    // activity is gone here.
    fs::remove_all(scratch.path() / "GameData/ReadAlone");
    // The group keeps its other levels (one listed twice, which is harmless).
    Replace(scratch.path() / "GameData/PhonemesGroupsList.json", "\"m_levelType\": 5, \"m_levelIndex\": 7",
            "\"m_levelType\": 2, \"m_levelIndex\": 6");
    const ContentTree tree(scratch.path(), scratch.path() / "no-source");
    ContentAudit audit(tree);
    audit.Run();
    EXPECT_EQ(Describe(audit.Faults()), "");
    ASSERT_EQ(audit.Warnings().size(), 1u);
    EXPECT_NE(audit.Warnings()[0].reason.find("the guest level Rea_0007 is missing"), std::string::npos);
}

struct Outcome {
    // -1 when the command didn't end by exiting, for example when a signal killed it.
    int exitCode;
    std::string errors;
};

// Runs the real command through the shell, with the paths quoted so that spaces don't split them,
// and its error output sent to a file in scratch and read back for the caller.
Outcome RunAudit(const fs::path& content, const fs::path& source, const fs::path& report,
                 const fs::path& scratch) {
    const auto errors = scratch / "stderr.txt";
    const std::string command = std::string("'") + CONTENTAUDIT + "' --content '" + content.string() +
                                "' --source '" + source.string() + "' --report '" + report.string() +
                                "' 2> '" + errors.string() + "'";
    // On POSIX this is a wait status, not the exit code, hence the macros below.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, AtomicFile::Read(errors)};
}

TEST(ContentAudit, TheBuildsCommandFailsOnAFaultNamingTheSourceFileAndWritesNoReport) {
    ScratchDir scratch;
    const fs::path built = scratch.path() / "built";
    const fs::path source = scratch.path() / "source";
    const fs::path report = scratch.path() / "content-report.md";
    WriteGoodTree(built);
    // Only this record has a source file, so the fault further down must name it there, not the
    // built copy.
    Write(source / "GameData/Hangman/Han_0006.json", DICTATION);

    Outcome passed = RunAudit(built, source, report, scratch.path());
    EXPECT_EQ(passed.exitCode, 0) << passed.errors;
    ASSERT_TRUE(fs::exists(report));
    // Group 1 has one level each of types 1, 2 and 5; the row's first six counts, 0 1 1 0 0 1,
    // match that for types 0 to 5.
    EXPECT_NE(AtomicFile::Read(report).find("| 1 | l, r, m | 0 | 1 | 1 | 0 | 0 | 1 | 0 |"), std::string::npos)
        << AtomicFile::Read(report);

    // The report of the passing run is still there, so the last check shows that a failing run
    // deletes it as well as not writing one.
    fs::remove(built / "WorldWidePhonems/l.wav");
    Outcome failed = RunAudit(built, source, report, scratch.path());
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.errors.find((source / "GameData/Hangman/Han_0006.json").string() +
                                 ": word \"lit\" \"l\": clip WorldWidePhonems/l is missing"),
              std::string::npos)
        << failed.errors;
    EXPECT_FALSE(fs::exists(report)) << "a stale report would let the next build pass";
}

TEST(ContentAudit, TheShippedContentPasses) {
    const ContentTree tree(QUILLANE_TEST_CONTENT_DIR, std::string(QUILLANE_TEST_SOURCE_DIR) + "/content");
    ContentAudit audit(tree);
    audit.Run();
    EXPECT_EQ(Describe(audit.Faults()), "");
}

TEST(ContentAudit, TheDocumentationShowsTheCountsTheBuildReports) {
    const std::string docs = AtomicFile::Read(std::string(QUILLANE_TEST_SOURCE_DIR) + "/docs/content.md");
    const std::string open = "<!-- content-report: written by the build (build/content-report.md) -->\n";
    const std::string close = "<!-- end of content-report -->";
    const auto start = docs.find(open);
    const auto end = docs.find(close);
    ASSERT_NE(start, std::string::npos) << "docs/content.md has no report section";
    ASSERT_NE(end, std::string::npos);
    // The opening marker includes its line break, so the text starts right after it: with that
    // marker at 100 and 75 characters long, and the closing one at 500, 500 - 100 - 75 = 325
    // characters are taken.
    const std::string shown = docs.substr(start + open.size(), end - start - open.size());
    EXPECT_EQ(shown, AtomicFile::Read(std::string(QUILLANE_TEST_BINARY_DIR) + "/content-report.md"))
        << "copy build/content-report.md into docs/content.md";
}

} // namespace
