// The journeys of tests/journeys: each plays in the game binary, headless, from its first scene,
// against the real quillane-server started for it (--dev, so a new account is valid at once) on a
// loopback port of its own, with a fresh database and a fresh settings folder, and the built content
// (or, for a journey with a folder server-content/<journey>/, that method), and the library's books
// the build made imported with the server's admin command. Screenshots go to
// <build>/screenshots/journeys/<journey>/.

#include "ServerProcess.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Quillane::Testing {
namespace {

namespace fs = std::filesystem;

const fs::path Folder = fs::path(QUILLANE_TEST_SOURCE_DIR) / "tests" / "journeys";

// The journeys' file names.
std::vector<std::string> Journeys() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Folder))
        if (entry.path().extension() == ".journey") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A journey's <name>.gallery lists, one regular expression a line, the file names its album holds
// at the end (every one matched by exactly one line); without it the album stays empty.
void ExpectGallery(const fs::path& journey, const fs::path& album) {
    std::vector<std::string> files;
    if (fs::is_directory(album))
        for (const auto& entry : fs::directory_iterator(album))
            files.push_back(entry.path().filename().string());
    std::vector<std::regex> expected;
    std::ifstream listed(fs::path(journey).replace_extension(".gallery"));
    for (std::string line; std::getline(listed, line);)
        if (!line.empty()) expected.emplace_back(line);
    ASSERT_EQ(files.size(), expected.size()) << "in " << album;
    for (const std::regex& pattern : expected)
        EXPECT_EQ(std::count_if(files.begin(), files.end(),
                                [&](const std::string& file) { return std::regex_match(file, pattern); }),
                  1)
            << "in " << album;
}

// A journey's <name>.sessions lists, one a line and in order, the level sessions the server holds at
// the end, as "TYPE ID cancelled" or "TYPE ID finished" (TYPE the type's number); without it nothing
// is checked.
void ExpectLevelSessions(const fs::path& journey, const ServerProcess& server) {
    std::ifstream listed(fs::path(journey).replace_extension(".sessions"));
    if (!listed) return;
    std::vector<std::string> expected;
    for (std::string line; std::getline(listed, line);)
        if (!line.empty() && line[0] != '#') expected.push_back(line);
    std::vector<std::string> held;
    for (const auto& row : server.Query("SELECT level_type, level_id, cancelled, ended_at IS NOT NULL FROM "
                                        "level_sessions ORDER BY id"))
        held.push_back(row[0] + " " + row[1] + " " +
                       (row[3] == "0"   ? "open"
                        : row[2] == "0" ? "finished"
                                        : "cancelled"));
    EXPECT_EQ(held, expected) << "the server's level sessions";
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, PlaysToItsEnd) {
    const fs::path journey = Folder / GetParam();
    // A journey whose walk needs the server to choose certain levels gives it a method of its own.
    const fs::path method = Folder / "server-content" / journey.stem();
    const std::string content = fs::is_directory(method) ? method.string() : QUILLANE_TEST_CONTENT_DIR;
    ServerProcess server(ServerProcess::Options{.dev = true, .extraArguments = {"--content", content}});
    TemporaryDirectory data;
    std::error_code ignored;
    std::vector<std::string> books = {"add-book"};
    const fs::path built = fs::path(QUILLANE_TEST_BINARY_DIR) / "books";
    for (const auto& entry : fs::directory_iterator(built, ignored))
        if (fs::exists(entry.path() / "book.json")) books.push_back(entry.path().string());
    std::sort(books.begin() + 1, books.end());
    if (books.size() > 1) ASSERT_EQ(server.Admin(books, ""), 0) << "the library's books were not imported";
    const fs::path screenshots =
        fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots" / "journeys" / journey.stem();
    fs::remove_all(screenshots, ignored); // only this run's pictures
    setenv("QUILLANE_JOURNEY_SCREENSHOTS", screenshots.c_str(), 1);
    // The gallery is the run's own: a journey never writes into the user's Pictures folder.
    setenv("XDG_PICTURES_DIR", (data / "pictures").c_str(), 1);

    std::string output;
    const fs::path log = data / "game.log";
    const int code =
        RunProgram(QUILLANE_GAME_BINARY,
                   {"--headless", "--server", "http://127.0.0.1:" + std::to_string(server.Port()) + "/",
                    "--data", (data / "settings").string(), "--script", journey.string()},
                   "", &output, log);
    EXPECT_EQ(code, 0) << output << Read(log);
    ExpectGallery(journey, data / "pictures" / "Quillane");
    ExpectLevelSessions(journey, server);
}

INSTANTIATE_TEST_SUITE_P(Files, Journey, testing::ValuesIn(Journeys()), TestName);

// What the command says of a journey that cannot be read, and of one whose step fails.
TEST(JourneyCommand, RefusesAFaultyFileWholeAndStopsAtTheFirstFailingStep) {
    TemporaryDirectory folder;
    const auto play = [&](const std::string& text, std::string& errors) {
        std::ofstream(folder / "try.journey") << text;
        setenv("QUILLANE_JOURNEY_SCREENSHOTS", (folder / "shots").c_str(), 1);
        std::string output;
        fs::remove(folder / "errors.log");
        const int code =
            RunProgram(QUILLANE_GAME_BINARY,
                       {"--headless", "--scene", "Welcome", "--data", (folder / "settings").string(),
                        "--script", (folder / "try.journey").string()},
                       "", &output, folder / "errors.log");
        errors = Read(folder / "errors.log");
        return code;
    };
    std::string errors;
    EXPECT_EQ(play("wait 2\nfly\nscreenshot ../x\n", errors), 2);
    EXPECT_NE(errors.find("try.journey:2: unknown step \"fly\""), std::string::npos) << errors;
    EXPECT_NE(errors.find("try.journey:3: a screenshot's name"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(folder / "shots"));

    EXPECT_EQ(play("wait 2\nscreenshot first\nexpect scene Nowhere\nscreenshot never\n", errors), 1);
    EXPECT_NE(errors.find("try.journey:3: expect scene Nowhere: no scene \"Nowhere\""), std::string::npos)
        << errors;
    EXPECT_TRUE(fs::exists(folder / "shots" / "first.png"));
    EXPECT_TRUE(fs::exists(folder / "shots" / "failed.png"));
    EXPECT_FALSE(fs::exists(folder / "shots" / "never.png"));

    // A journey needs the headless platform; a missing file is refused like a faulty one.
    EXPECT_NE(RunProgram(QUILLANE_GAME_BINARY, {"--script", (folder / "try.journey").string()}, "", nullptr),
              0);
    fs::remove(folder / "try.journey");
    EXPECT_EQ(play("", errors), 2);
    fs::remove(folder / "try.journey");
    EXPECT_EQ(RunProgram(QUILLANE_GAME_BINARY, {"--headless", "--script", (folder / "try.journey").string()},
                         "", nullptr, folder / "errors.log"),
              2);
    EXPECT_NE(Read(folder / "errors.log").find("cannot read the journey"), std::string::npos);
}

} // namespace
} // namespace Quillane::Testing
