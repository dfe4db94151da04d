/*
 * These tests check a store of typed settings kept in one JSON file: what it returns, what reaches
 * the disk and when, and what it does with a file it cannot read or write. Most of them set values
 * in one SettingsStore and read them through another on the same path, which proves that the file,
 * not memory, carries them. The last test forks writers and kills them at random moments; every
 * later writer goes on from the file the previous one left, so the step numbers must never go
 * back.
 */
#include "platform/io/SettingsStore.h"
#include "platform/core/LogCapture.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"

#include "ScratchFolder.h"

#include <boost/json/parse.hpp>
#include <chrono>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillane {
namespace {

using Testing::ScratchFolder;

void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A replaced file gets another inode, which makes this number a sign that a write took place. It
// is 0 when the file cannot be examined.
ino_t Inode(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(SettingsStoreTest, MissingKeysGiveTheirDefaults) {
    ScratchFolder folder;
    SettingsStore store(folder / "settings.json");
    EXPECT_EQ(store.GetInt("autoLoginProfile", -1), -1);
    EXPECT_EQ(store.GetInt("HubVisits"), 0);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Email"), "");
    EXPECT_EQ(store.GetString("Email", "x@y.fr"), "x@y.fr");
    EXPECT_FALSE(store.HasKey("Email"));
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json")) << "reading alone must not write";
}

TEST(SettingsStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    ScratchFolder folder;
    {
        SettingsStore store(folder / "settings.json");
        // The two ends of the int range show that nothing is narrowed on the way through JSON.
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetInt("min", std::numeric_limits<int>::min());
        // One third has no exact decimal form, so the exact comparison after reopening requires
        // enough digits in the file.
        store.SetFloat("third", 1.0f / 3.0f);
        // If this were written as a plain 2, it would come back as an integer, and GetFloat would
        // return its default of -1.
        store.SetFloat("whole", 2.0f);
        store.SetString("Email", "élodie@école.fr");
        store.SetString("empty", "");
        // The quote, the backslash and the line break all need escaping in JSON.
        store.SetString("LevelType_2_played", "quote \" and \\ and \n");
    }
    SettingsStore reopened(folder / "settings.json");
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(reopened.GetFloat("whole", -1), 2.0f) << "a whole float must stay a float";
    EXPECT_EQ(reopened.GetString("Email"), "élodie@école.fr");
    EXPECT_TRUE(reopened.HasKey("empty"));
    // A stored empty string is not a missing one, so the default must not appear.
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
    EXPECT_EQ(reopened.GetString("LevelType_2_played"), "quote \" and \\ and \n");
}

TEST(SettingsStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    ScratchFolder folder;
    SettingsStore store(folder / "settings.json");
    store.SetInt("int", 7);
    store.SetFloat("float", 7.0f);
    store.SetString("text", "7");
    // Each key may be read by one getter only. All three hold a seven, so a silent conversion
    // would show as 7 instead of the default.
    struct Case {
        const char* key;
        bool asInt, asFloat, asString;
    };
    for (const Case& c : {Case{"int", true, false, false}, Case{"float", false, true, false},
                          Case{"text", false, false, true}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt ? 7 : -1);
        EXPECT_EQ(store.GetFloat(c.key, -1), c.asFloat ? 7.0f : -1.0f);
        EXPECT_EQ(store.GetString(c.key, "none"), c.asString ? "7" : "none");
    }
}

TEST(SettingsStoreTest, HandWrittenValuesOutsideTheTypesGiveTheDefault) {
    ScratchFolder folder;
    // 4294967296 is 2^32, one past what 32 unsigned bits hold; cutting it down to an int would
    // give 0 instead of the default. The file is valid JSON, so the keys stay present even though
    // GetInt cannot use their values.
    WriteRaw(folder / "settings.json",
             R"({"big": 4294967296, "huge": 18446744073709551615, "flag": true, "list": [1]})");
    SettingsStore store(folder / "settings.json");
    for (const char* key : {"big", "huge", "flag", "list"}) {
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
}

TEST(SettingsStoreTest, NonFiniteFloatsAreRefused) {
    ScratchFolder folder;
    SettingsStore store(folder / "settings.json");
    store.SetFloat("speed", 1.5f);
    LogCapture log;
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
        store.SetFloat("speed", bad);
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_TRUE(log.Contains("non-finite"));
    // JSON has no form for infinity or NaN, so the file is checked as well: it must still hold the
    // last good value.
    EXPECT_EQ(SettingsStore(folder / "settings.json").GetFloat("speed"), 1.5f);
}

TEST(SettingsStoreTest, DeletionsArePersisted) {
    ScratchFolder folder;
    {
        SettingsStore store(folder / "settings.json");
        store.SetInt("HubVisits", 3);
        store.SetInt("PlayerAvatarIndex", 2);
        store.DeleteKey("HubVisits");
        // Deleting a name that was never set must do no harm to the others.
        store.DeleteKey("never set");
    }
    {
        SettingsStore store(folder / "settings.json");
        EXPECT_FALSE(store.HasKey("HubVisits"));
        EXPECT_EQ(store.GetInt("PlayerAvatarIndex"), 2);
        store.DeleteAll();
    }
    EXPECT_FALSE(SettingsStore(folder / "settings.json").HasKey("PlayerAvatarIndex"));
}

TEST(SettingsStoreTest, EachChangeIsOnDiskAtOnceAndOnlyChangesWrite) {
    ScratchFolder folder;
    const auto file = folder / "settings.json";
    SettingsStore store(file);
    store.SetInt("HubVisits", 1);
    // The first store is still open and Save has not been called, so the value can only have been
    // written by SetInt itself.
    EXPECT_EQ(SettingsStore(file).GetInt("HubVisits"), 1) << "no Save() needed";
    // The temporary file has been renamed into place, so none may be left behind.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(file)));

    // Every write replaces the file by a rename, so an unchanged inode means nothing was written.
    const ino_t before = Inode(file);
    // Setting the value already stored and deleting an absent key change nothing, so neither may
    // touch the file.
    store.SetInt("HubVisits", 1);
    store.DeleteKey("absent");
    EXPECT_EQ(Inode(file), before);
    store.SetInt("HubVisits", 2);
    EXPECT_NE(Inode(file), before);
}

TEST(SettingsStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // An object cut short, two valid JSON values that are not objects, an empty file, four raw
    // bytes, and a complete object followed by other text. The explicit length 4 is needed because
    // the bytes begin with a null.
    const std::vector<std::string> contents = {
        "{\"HubVisits\": 3", "[1, 2]", "\"text\"", "", std::string("\0\xff\x01{", 4), "{\"a\":1} trailing"};
    for (const std::string& content : contents) {
        SCOPED_TRACE(content);
        ScratchFolder folder;
        const auto file = folder / "settings.json";
        WriteRaw(file, content);
        LogCapture log;
        SettingsStore store(file);
        // The first content does show a HubVisits before it breaks off; nothing may be rescued
        // from a file that does not parse as a whole.
        EXPECT_FALSE(store.HasKey("HubVisits"));
        EXPECT_TRUE(log.Contains("unreadable"));
        EXPECT_EQ(AtomicFile::Read(folder / "settings.json.corrupt"), content)
            << "the bad file is kept for a look";

        // Keeping the bad file aside must not block the normal path: a new file is written and can
        // be read again.
        store.SetInt("HubVisits", 4);
        EXPECT_EQ(SettingsStore(file).GetInt("HubVisits"), 4);
    }
}

TEST(SettingsStoreTest, AFailedWriteKeepsTheValuesInMemory) {
    ScratchFolder folder;
    // The parent of the settings path is a regular file, so nothing can be created below it.
    // Unlike removed permissions, this also fails for a root user.
    WriteRaw(folder / "blocker", "a file where a folder should be");
    LogCapture log;
    SettingsStore store(folder / "blocker" / "settings.json");
    store.SetString("Email", "a@b.fr");
    EXPECT_EQ(store.GetString("Email"), "a@b.fr");
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(log.lines().empty());
}

TEST(SettingsStoreTest, MainStoreFollowsTheDataFolder) {
    ScratchFolder first, second;
    DataFolder::Override(first.path());
    SettingsStore::Main().SetInt("HubVisits", 5);
    EXPECT_TRUE(std::filesystem::exists(first / "settings.json"));
    // Main is asked for again after each change of folder, since it has to answer for the folder
    // in force at that moment.
    DataFolder::Override(second.path());
    EXPECT_FALSE(SettingsStore::Main().HasKey("HubVisits"));
    DataFolder::Override(first.path());
    EXPECT_EQ(SettingsStore::Main().GetInt("HubVisits"), 5);
    // The override is cleared while both folders still exist, so it does not outlive them.
    DataFolder::Override({});
}

// The payload a writer stores at step n: its number, then a large block of one letter.
std::string Payload(int n) {
    // 300 KiB make a write long enough for a kill to land inside it. Step 27 uses the same letter
    // as step 1, 'b', but the number in front still tells them apart.
    return std::to_string(n) + ":" + std::string(300 * 1024, static_cast<char>('a' + n % 26));
}

// The step a payload belongs to, or -1 when it is not exactly a payload.
int PayloadStep(const std::string& payload) {
    const size_t colon = payload.find(':');
    if (colon == std::string::npos) return -1;
    const int n = std::stoi(payload.substr(0, colon));
    // Rebuilding the whole payload and comparing it catches a cut or mixed block as well as a
    // wrong number.
    return payload == Payload(n) ? n : -1;
}

// Runs in the forked child and must never return, or the child would carry on with the parent's
// tests. It ends by SIGKILL, or by _exit when the pipe fails, which skips the exit handlers
// inherited from the parent.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int readyPipe) {
    SettingsStore store(file);
    // Going on from the stored counter keeps the steps rising from one child to the next. If a
    // kill left payload 8 with counter 7, the next child starts with step 8 again, which is not a
    // step back.
    int step = store.GetInt("counter");
    // The byte is sent once the store is open, so the parent's delay covers the writing and not
    // the start of the process.
    if (::write(readyPipe, "r", 1) != 1) ::_exit(2);
    for (;;) {
        ++step;
        // The payload goes first and the counter second. The parent's check relies on this order:
        // the counter may lag by one step but never lead.
        store.SetString("payload", Payload(step));
        store.SetInt("counter", step);
    }
}

TEST(SettingsStoreTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    ScratchFolder folder;
    const auto file = folder / "settings.json";
    // Kill moments spread over a few writes' time, so they fall before, inside and between writes.
    const auto start = std::chrono::steady_clock::now();
    {
        // The timing uses another file, so the one under test does not exist yet when the first
        // child starts.
        SettingsStore probe(folder / "probe.json");
        for (int step = 1; step <= 3; ++step)
            probe.SetString("payload", Payload(step));
    }
    const auto writeMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(20261222);
    // The longest delay is three times the time of the three probe writes. If they took 2000
    // microseconds, delays run from 0 to 6000; the floor of 100 keeps the range at 300 or more on
    // a very fast disk.
    std::uniform_int_distribution<long> delayMicros(0, 3 * std::max<long>(writeMicros.count(), 100));
    int lastStep = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            WriteForever(file, ready[1]);
        }
        ::close(ready[1]);
        char signal = 0;
        // The parent has closed its own write end, so if the child dies before its signal, read
        // meets the end of the pipe and returns 0 instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it is gone before the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const std::optional<std::string> text = AtomicFile::Read(file);
        // No file is acceptable only until a first payload has been seen; the kill then came
        // before the first write was finished.
        if (!text) {
            ASSERT_EQ(lastStep, 0) << "the file vanished";
            continue;
        }
        boost::system::error_code error;
        const boost::json::value json = boost::json::parse(*text, error);
        ASSERT_FALSE(error) << "broken file after a kill";
        // The payload is the first thing ever written, so any existing file has one. A damaged
        // payload gives -1, which fails the comparison with lastStep because that starts at 0.
        const int step = PayloadStep(std::string(json.at("payload").as_string()));
        const boost::json::value* counterValue = json.as_object().if_contains("counter");
        // After a kill between the first two writes there is no counter yet; taking 0 then matches
        // step 1 minus one.
        const std::int64_t counter = counterValue != nullptr ? counterValue->as_int64() : 0;
        ASSERT_GE(step, lastStep) << "a completed write was lost";
        // The payload and the counter are two writes: the kill may fall between them.
        ASSERT_TRUE(counter == step || counter == step - 1) << counter << " vs " << step;
        ASSERT_FALSE(std::filesystem::exists(folder / "settings.json.corrupt"));
        lastStep = step;
    }
    EXPECT_GT(lastStep, 0) << "the writers never finished a write: the test proved nothing";
}

} // namespace
} // namespace Quillane
