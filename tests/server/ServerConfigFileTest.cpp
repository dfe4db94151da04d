// What a deployment relies on: the configuration file in place of a long command line, and log
// lines the journal reads with their levels.

#include "ServerProcess.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace Quillane::Testing;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ServerConfigFile, TheFileSetsTheOptionsAndTheCommandLineWins) {
    TemporaryDirectory folder;
    const fs::path config = folder / "quillane-server.conf";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the program reads it. The outbox value is quoted and the database value is not, which
    // covers both spellings.
    std::ofstream(config) << "# a comment\n"
                          << "db = " << (folder / "configured.sqlite").string() << "\n"
                          << "outbox = \"" << (folder / "courrier").string() << "\"\n"
                          << "insecure-fast-hashing = true\n";
    std::string output;
    ASSERT_EQ(RunServerBinary({"--config", config.string(), "admin", "create-account", "conf@exemple.fr"},
                              "Secret123!\n", &output),
              0)
        << output;
    EXPECT_TRUE(fs::exists(folder / "configured.sqlite")) << "the database named by the file";
    EXPECT_TRUE(fs::is_directory(folder / "courrier")) << "the outbox named by the file";
    EXPECT_EQ(
        RunServerBinary({"--config", config.string(), "admin", "validate", "conf@exemple.fr"}, "", &output),
        0)
        << output;
    // The same file is used, but --db points to a database where this account was never created.
    // Exit status 1 therefore shows that the command line won; had the file won, validate would
    // have succeeded as it did just above.
    EXPECT_EQ(RunServerBinary({"--config", config.string(), "--db", (folder / "other.sqlite").string(),
                               "admin", "validate", "conf@exemple.fr"},
                              "", &output),
              1)
        << "--db on the command line names another, empty, database";
}

TEST(ServerConfigFile, AFaultyFileStopsTheServerBeforeItTouchesAnything) {
    TemporaryDirectory folder;
    const std::string database = (folder / "never.sqlite").string();
    struct Case {
        const char* what;
        std::string text;
        const char* named; // the error names what is wrong
    };
    // In both cases a correct db line comes before the faulty one. A program that acted on
    // settings while still reading them could already have created the database.
    const Case cases[] = {
        {"an unknown key, a typo", "db = " + database + "\nprot = 8642\n", "prot"},
        {"a value of the wrong kind", "db = " + database + "\nport = huit\n", "huit"},
    };
    for (const Case& c : cases) {
        const fs::path config = folder / "faulty.conf";
        std::ofstream(config) << c.text;
        const fs::path errors = folder / "errors.txt";
        // Standard error goes to a file of its own, so the message can be searched for the word at
        // fault.
        EXPECT_NE(RunServerBinary({"--config", config.string(), "admin", "routes"}, "", nullptr, errors), 0)
            << c.what;
        EXPECT_NE(ReadText(errors).find(c.named), std::string::npos) << c.what << ": " << ReadText(errors);
        EXPECT_FALSE(fs::exists(database)) << c.what;
        // The program's error log is opened for appending, so without this the second case would
        // also read the message of the first.
        fs::remove(errors);
    }
    // The command line supplies --db here, so a missing database setting cannot be the reason for
    // the failure.
    EXPECT_NE(
        RunServerBinary({"--config", (folder / "missing.conf").string(), "--db", database, "admin", "routes"},
                        "", nullptr),
        0)
        << "a configuration file named but missing";
    EXPECT_FALSE(fs::exists(database));
}

// Under systemd, JOURNAL_STREAM names the device and inode of the journal's stream on stderr.
TEST(ServerLog, TheJournalGetsEachLinesPriorityAndNoColours) {
    TemporaryDirectory folder;
    struct Case {
        const char* what;
        bool journal;
    };
    for (const Case& c : {Case{"stderr is the journal", true}, Case{"stderr is a plain file", false}}) {
        const fs::path log = folder / (c.journal ? "journal.txt" : "plain.txt");
        // Creates the file beforehand so that it has an inode to put in JOURNAL_STREAM. The
        // program later opens it for appending, which keeps the same inode.
        std::ofstream{log};
        struct stat status {};
        ASSERT_EQ(::stat(log.c_str(), &status), 0);
        // A file with inode 77 on device 2049 gives "2049:77", which matches the program's stderr.
        // The plain case uses "0:0", so the variable is set but names another stream, and its mere
        // presence must not switch the format.
        const std::string stream =
            c.journal ? std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) : "0:0";
        ::setenv("JOURNAL_STREAM", stream.c_str(), 1);
        // Without a content folder the server warns, then lists its routes at the info level.
        RunServerBinary(WithoutInstalledConfig({"--db", (folder / "log.sqlite").string(), "admin", "routes"}),
                        "", nullptr, log);
        ::unsetenv("JOURNAL_STREAM");
        const std::string text = ReadText(log);
        EXPECT_NE(text.find("content: no content folder given"), std::string::npos) << c.what << ": " << text;
        EXPECT_EQ(text.find('\x1b'), std::string::npos) << c.what << ": no colour codes";
        if (c.journal) {
            EXPECT_NE(text.find("<4>content: no content folder given"), std::string::npos) << text;
            // The prefix is three characters, such as "<4>" for a warning, and the size test asks
            // for some text after it. A message spread over several lines would need the prefix on
            // each of them.
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
                EXPECT_TRUE(line.size() > 3 && line[0] == '<' && std::isdigit(line[1]) && line[2] == '>')
                    << "every line starts with its priority: " << line;
            EXPECT_EQ(text.find("[20"), std::string::npos) << "the journal adds the time itself: " << text;
        } else {
            // The plain file gets the level as a word instead of a number.
            EXPECT_EQ(text.find("<4>"), std::string::npos) << text;
            EXPECT_NE(text.find("[warning] content: no content folder given"), std::string::npos) << text;
        }
    }
}

} // namespace
