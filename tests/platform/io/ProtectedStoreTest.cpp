/*
 * These tests run ProtectedStore against real files in a scratch folder. Each one sets a value,
 * then usually opens another store on the same folder, so that the answer must come from disk and
 * not from the first store's memory. The damage tests share one path: set a secret, alter
 * "protected.box" or "protected.key", reopen while the log is captured, expect an absent value and
 * a log line, then set a new value and read it back through yet another store.
 */
#include "platform/io/ProtectedStore.h"
#include "platform/core/LogCapture.h"
#include "platform/io/AtomicFile.h"

#include "ScratchFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Quillane {
namespace {

using Testing::ScratchFolder;

constexpr const char* SECRET = "k3y-0f-th3-s3ss10n-9f8e7d";

// The mask keeps the nine permission bits and drops the file type. A failed stat gives 0, which
// can never equal 0600, so a missing file fails the comparison.
unsigned Mode(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller goes on. Writing happens in place, without AtomicFile.
void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(ProtectedStoreTest, SecretsSurviveReopeningAndDeletion) {
    ScratchFolder folder;
    {
        ProtectedStore store(folder.path());
        EXPECT_FALSE(store.Get("ConnectionKey"));
        EXPECT_TRUE(store.Set("ConnectionKey", SECRET));
        // An empty value is still a value: Get must later return "" for it, not the empty optional
        // an unknown name gives.
        EXPECT_TRUE(store.Set("Other", ""));
    }
    {
        ProtectedStore store(folder.path());
        EXPECT_EQ(store.Get("ConnectionKey"), SECRET);
        EXPECT_EQ(store.Get("Other"), "");
        EXPECT_TRUE(store.Delete("ConnectionKey"));
    }
    ProtectedStore store(folder.path());
    EXPECT_FALSE(store.Get("ConnectionKey"));
    EXPECT_EQ(store.Get("Other"), "");
}

TEST(ProtectedStoreTest, TheKeyIsPrivateAndTheSecretNeverLiesInClear) {
    ScratchFolder folder;
    ProtectedStore store(folder.path());
    store.Set("ConnectionKey", SECRET);
    EXPECT_EQ(Mode(folder / "protected.key"), 0600u);
    EXPECT_EQ(Mode(folder / "protected.box"), 0600u);
    // The key is exactly 32 bytes, which is why the "key replaced" damage further down also writes
    // 32.
    EXPECT_EQ(AtomicFile::Read(folder / "protected.key")->size(), 32u);
    const std::string box = *AtomicFile::Read(folder / "protected.box");
    EXPECT_EQ(box.find(SECRET), std::string::npos);
    EXPECT_EQ(box.find("ConnectionKey"), std::string::npos) << "even the names are sealed";

    // A fresh nonce for every write: the same content never gives the same box.
    store.Set("ConnectionKey", "other");
    // The content goes back to what it was when box was read, so only the part that changes with
    // each write can make the two files differ. Storing "other" in between ensures that this call
    // changes a value.
    store.Set("ConnectionKey", SECRET);
    EXPECT_NE(*AtomicFile::Read(folder / "protected.box"), box);
}

TEST(ProtectedStoreTest, AKeyFileMadeReadableByOthersIsTightened) {
    ScratchFolder folder;
    ProtectedStore(folder.path()).Set("ConnectionKey", SECRET);
    ::chmod((folder / "protected.key").c_str(), 0644);
    // Opening the store and one Get are all that happens between the chmod and the mode check, so
    // the tightening must take place there. The secret still being readable shows that the key was
    // kept, not replaced.
    EXPECT_EQ(ProtectedStore(folder.path()).Get("ConnectionKey"), SECRET);
    EXPECT_EQ(Mode(folder / "protected.key"), 0600u);
}

TEST(ProtectedStoreTest, AnAlteredBoxReadsAsAbsentAndTheSecretIsNotLogged) {
    using Alteration = std::function<void(std::string&)>;
    // Each flip is an XOR with a non-zero bit, so it really changes its byte. The size changes
    // cover a box one byte short, one byte long, too short to hold its nonce, and empty.
    const std::vector<std::pair<const char*, Alteration>> alterations = {
        {"nonce byte flipped", [](std::string& box) { box[0] ^= 1; }},
        {"tag byte flipped", [](std::string& box) { box[24] ^= 0x80; }},
        {"last cipher byte flipped", [](std::string& box) { box.back() ^= 1; }},
        {"truncated", [](std::string& box) { box.resize(box.size() - 1); }},
        {"shorter than a nonce", [](std::string& box) { box.resize(10); }},
        {"byte appended", [](std::string& box) { box += 'x'; }},
        {"emptied", [](std::string& box) { box.clear(); }},
    };
    for (const auto& [what, alter] : alterations) {
        SCOPED_TRACE(what);
        // A folder for each case keeps the box repaired by one case out of the next.
        ScratchFolder folder;
        ProtectedStore(folder.path()).Set("ConnectionKey", SECRET);
        std::string box = *AtomicFile::Read(folder / "protected.box");
        alter(box);
        WriteRaw(folder / "protected.box", box);

        // Capturing starts before the store is opened, so the report counts whether it is made on
        // opening or in Get.
        LogCapture log;
        ProtectedStore store(folder.path());
        EXPECT_FALSE(store.Get("ConnectionKey"));
        EXPECT_FALSE(log.lines().empty()) << "tampering must be reported";
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find(SECRET), std::string::npos) << line;

        // The store stays usable: a new secret replaces the bad box.
        EXPECT_TRUE(store.Set("ConnectionKey", "fresh"));
        EXPECT_EQ(ProtectedStore(folder.path()).Get("ConnectionKey"), "fresh");
    }
}

TEST(ProtectedStoreTest, ALostOrDamagedKeyLosesTheSecretsButNotTheStore) {
    // Three different failures: no key file at all, a key of the right length with the wrong
    // bytes, which a length check alone would accept, and a key of only five bytes.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> damages = {
        {"key removed", [](const std::filesystem::path& key) { std::filesystem::remove(key); }},
        {"key replaced", [](const std::filesystem::path& key) { WriteRaw(key, std::string(32, 'k')); }},
        {"key cut short", [](const std::filesystem::path& key) { WriteRaw(key, "short"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        ScratchFolder folder;
        ProtectedStore(folder.path()).Set("ConnectionKey", SECRET);
        // The box stays intact here; without its key it must still read as absent.
        damage(folder / "protected.key");
        LogCapture log;
        ProtectedStore store(folder.path());
        EXPECT_FALSE(store.Get("ConnectionKey"));
        EXPECT_FALSE(log.lines().empty());
        EXPECT_TRUE(store.Set("ConnectionKey", "fresh"));
        EXPECT_EQ(ProtectedStore(folder.path()).Get("ConnectionKey"), "fresh");
        // This matters most after "key removed", where the file had to be created anew and must be
        // private again.
        EXPECT_EQ(Mode(folder / "protected.key"), 0600u);
    }
}

} // namespace
} // namespace Quillane
