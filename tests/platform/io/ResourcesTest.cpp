/*
 * Resources is driven here through static calls: a path without extension, relative to a root
 * folder, gives a shared object made by the loader registered for the type asked for. The fixture
 * points the root at its own scratch folder and registers two loaders over text files. Its loads
 * counter rises with each run of the Note loader, which lets a test tell a cached answer from a
 * new read. Tests write files with Add, load them, and compare pointers where identity matters and
 * text where content does.
 */
#include "platform/io/Resources.h"
#include "platform/core/LogCapture.h"
#include "platform/io/AtomicFile.h"

#include "ScratchFolder.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

namespace Quillane {
namespace {

using Testing::ScratchFolder;

// A text asset: the file's content.
struct Note {
    std::string text;
};

// Another type over the same files, to check that the cache keeps types apart.
struct Shout {
    std::string text;
};

// A content record, read by the JSON mapper without any registration.
struct WordRecord {
    std::string word;
    // Stays 1 when the JSON has no such member.
    int syllables = 1;
    std::vector<std::string> phonemes;
};
BOOST_DESCRIBE_STRUCT(WordRecord, (), (word, syllables, phonemes))

class ResourcesTest : public ::testing::Test {
protected:
    // Registration has to be repeated for each test because the Note loader captures this, and
    // gtest builds a new fixture object every time. A loader kept from an earlier test would count
    // into a destroyed object.
    void SetUp() override {
        Resources::SetRoot(_root.path());
        Resources::RegisterLoader<Note>({".txt", ".note"}, [this](const std::filesystem::path& file) {
            ++loads;
            std::optional<std::string> text = AtomicFile::Read(file);
            // A loader reports failure by throwing. The content "bad" lets a test cause this at
            // will, and the exception's text is later looked for in the log.
            if (!text || *text == "bad") throw std::runtime_error("not a note");
            return std::make_shared<Note>(Note{*text});
        });
        Resources::RegisterLoader<Shout>({".txt"}, [](const std::filesystem::path& file) {
            // The added "!" shows in the result which of the two loaders made it.
            return std::make_shared<Shout>(Shout{*AtomicFile::Read(file) + "!"});
        });
    }

    // A failed ASSERT_TRUE leaves only this function; the calling test continues.
    void Add(const std::filesystem::path& relative, const std::string& content) {
        std::filesystem::create_directories((_root / relative).parent_path());
        ASSERT_TRUE(AtomicFile::Write(_root / relative, content));
    }

    ScratchFolder _root;
    int loads = 0;
};

TEST_F(ResourcesTest, SamePathGivesTheSameObjectPerType) {
    Add("GameSounds/Avatar/hello.txt", "bonjour");
    const std::shared_ptr<Note> first = Resources::Load<Note>("GameSounds/Avatar/hello");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "bonjour");
    // This compares pointers, not text: the second call must give the very same object.
    EXPECT_EQ(Resources::Load<Note>("GameSounds/Avatar/hello"), first);
    EXPECT_EQ(loads, 1);
    // With a cache keyed by path alone, this would meet the Note already stored under the same
    // path.
    const std::shared_ptr<Shout> shout = Resources::Load<Shout>("GameSounds/Avatar/hello");
    ASSERT_TRUE(shout);
    EXPECT_EQ(shout->text, "bonjour!");
}

TEST_F(ResourcesTest, ExtensionsAreTriedInTheLoadersOrder) {
    Add("a/first.note", "from note");
    EXPECT_EQ(Resources::Load<Note>("a/first")->text, "from note");
    Add("a/both.txt", "from txt");
    Add("a/both.note", "from note");
    // Both files exist, so the order of the list given to RegisterLoader decides: ".txt" stands
    // before ".note".
    EXPECT_EQ(Resources::Load<Note>("a/both")->text, "from txt");
    Add("a/named.txt.txt", "x");
    // The file does exist, but the extension is added to the path given, so this looks for
    // "a/named.txt.txt.txt" and finds nothing.
    EXPECT_FALSE(Resources::Load<Note>("a/named.txt.txt"))
        << "the path names the asset without its extension";
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    // Several of the refused spellings below lead to this existing file, so their failure cannot
    // be put down to a missing asset.
    Add("inside/secret.txt", "no");
    // The length 15 in the last entry counts the 13 characters of "inside/secret", the null and
    // the x. Without it the string would end at the null and become a valid path.
    const std::vector<std::string> refused = {"",
                                              "/",
                                              "/etc/passwd",
                                              "../outside",
                                              "inside/../inside/secret",
                                              "inside//secret",
                                              "./inside/secret",
                                              "inside\\secret",
                                              "..",
                                              std::string("inside/secret\0x", 15)};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::IsValidPath(path));
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Note>(path));
        EXPECT_TRUE(log.Contains("refused"));
    }
    // The refusal comes before any loader runs.
    EXPECT_EQ(loads, 0);
    // Only the spelling is judged: a trailing slash and a dot inside a name are accepted, and
    // apart from the first, none of these exist on disk.
    for (const char* path : {"inside/secret", "GameData/", "a", "a.b/c-d_e"})
        EXPECT_TRUE(Resources::IsValidPath(path)) << path;
}

TEST_F(ResourcesTest, MissingAssetsAndFailingLoadersGiveNullAndAreNotCached) {
    LogCapture log;
    EXPECT_FALSE(Resources::Load<Note>("nowhere/nothing"));
    EXPECT_TRUE(log.Contains("not found"));
    Add("broken.txt", "bad");
    EXPECT_FALSE(Resources::Load<Note>("broken"));
    EXPECT_TRUE(log.Contains("not a note"));
    // The same path now has good content. Had the failure been cached, the next Load would still
    // give null.
    Add("broken.txt", "fixed");
    EXPECT_EQ(Resources::Load<Note>("broken")->text, "fixed");
    // The file is there and loads as a Note, so the null comes from the type alone.
    EXPECT_FALSE(Resources::Load<int>("broken")) << "no loader for int";
}

TEST_F(ResourcesTest, LoadAllReadsOneFolderInNameOrder) {
    // The second name is written first, so the order of the result cannot come from the order of
    // creation. Five files give two notes: Mem_0001 counts once with ".txt" winning over ".note",
    // and the other extension and the sub-folder are left out.
    Add("GameData/Memory/Mem_0002.txt", "2");
    Add("GameData/Memory/Mem_0001.txt", "1");
    Add("GameData/Memory/Mem_0001.note", "same asset, other extension");
    Add("GameData/Memory/readme.md", "ignored: no loader extension");
    Add("GameData/Memory/Sub/Mem_0003.txt", "ignored: sub-folder");
    for (const char* folder : {"GameData/Memory", "GameData/Memory/"}) {
        SCOPED_TRACE(folder);
        const auto notes = Resources::LoadAll<Note>(folder);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0]->text, "1");
        EXPECT_EQ(notes[1]->text, "2");
        // LoadAll and Load share one cache, so both hand out the same object.
        EXPECT_EQ(notes[0], Resources::Load<Note>("GameData/Memory/Mem_0001"));
    }
    EXPECT_TRUE(Resources::LoadAll<Note>("GameData/Absent").empty());
    // A refused folder gives an empty list, just as an absent one does.
    EXPECT_TRUE(Resources::LoadAll<Note>("../").empty());
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds) {
    Add("kept.txt", "kept");
    Add("dropped.txt", "dropped");
    const std::shared_ptr<Note> kept = Resources::Load<Note>("kept");
    // The temporary shared_ptr dies with this statement, which leaves the cache as the only owner.
    // The other note is held by kept, so the next call drops one asset, not two.
    const Note* droppedAddress = Resources::Load<Note>("dropped").get();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Resources::Load<Note>("kept"), kept);
    // Still two runs of the loader: "kept" was answered from the cache.
    EXPECT_EQ(loads, 2);
    ASSERT_NE(droppedAddress, nullptr);
    Resources::Load<Note>("dropped");
    EXPECT_EQ(loads, 3) << "a dropped asset is read again";
}

TEST_F(ResourcesTest, UnloadingFollowsAssetsThatHoldOtherAssets) {
    // While a Holder is cached, its Note has a second owner and looks used. Dropping the Holder
    // frees the Note, so one call to UnloadUnusedAssets has to follow that chain to reach the
    // expected count of 2.
    struct Holder {
        std::shared_ptr<Note> held;
    };
    Add("inner.txt", "inner");
    Resources::RegisterLoader<Holder>({".txt"}, [](const std::filesystem::path&) {
        // A loader may load other resources (no lock is held while it runs).
        return std::make_shared<Holder>(Holder{Resources::Load<Note>("inner")});
    });
    ASSERT_TRUE(Resources::Load<Holder>("inner")->held);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);
}

TEST_F(ResourcesTest, DescribedRecordsLoadFromJsonWithDefaultsForMissingMembers) {
    // "syllables" is missing and keeps its default, while the member "unknown" is ignored rather
    // than treated as an error.
    Add("GameData/Hangman/Han_0006.json", R"({"word": "lune", "phonemes": ["l", "u", "n"], "unknown": 3})");
    const auto record = Resources::Load<WordRecord>("GameData/Hangman/Han_0006");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->word, "lune");
    EXPECT_EQ(record->syllables, 1);
    EXPECT_EQ(record->phonemes, (std::vector<std::string>{"l", "u", "n"}));

    // The closing brace is missing and the word is a number. The result is null, and the log must
    // name the asset so that the bad file can be found.
    Add("GameData/Hangman/Han_0007.json", R"({"word": 12)");
    LogCapture log;
    EXPECT_FALSE(Resources::Load<WordRecord>("GameData/Hangman/Han_0007"));
    EXPECT_TRUE(log.Contains("Han_0007"));
}

TEST_F(ResourcesTest, ChangingTheRootEmptiesTheCache) {
    Add("hello.txt", "first root");
    ASSERT_TRUE(Resources::Load<Note>("hello"));
    ScratchFolder other;
    // Both roots hold the same relative path, so an entry left in the cache would show up as
    // "first root".
    ASSERT_TRUE(AtomicFile::Write(other / "hello.txt", "second root"));
    Resources::SetRoot(other.path());
    EXPECT_EQ(Resources::Load<Note>("hello")->text, "second root");
}

} // namespace
} // namespace Quillane
