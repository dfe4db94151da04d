// The journeys of tests/journeys: each plays in the game binary, headless, from its first scene,
// against the real quillane-server started for it (--dev, so a new account is valid at once) on a
// loopback port of its own, with a fresh database and a fresh settings folder. Screenshots go to
// <build>/screenshots/journeys/<journey>/.

#include "ServerProcess.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, PlaysToItsEnd) {
    const fs::path journey = Folder / GetParam();
    ServerProcess server(
        ServerProcess::Options{.dev = true, .extraArguments = {"--content", QUILLANE_TEST_CONTENT_DIR}});
    TemporaryDirectory data;
    const fs::path screenshots =
        fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots" / "journeys" / journey.stem();
    std::error_code ignored;
    fs::remove_all(screenshots, ignored); // only this run's pictures
    setenv("QUILLANE_JOURNEY_SCREENSHOTS", screenshots.c_str(), 1);

    std::string output;
    const fs::path log = data / "game.log";
    const int code =
        RunProgram(QUILLANE_GAME_BINARY,
                   {"--headless", "--server", "http://127.0.0.1:" + std::to_string(server.Port()) + "/",
                    "--data", (data / "settings").string(), "--script", journey.string()},
                   "", &output, log);
    EXPECT_EQ(code, 0) << output << Read(log);
}

INSTANTIATE_TEST_SUITE_P(Files, Journey, testing::ValuesIn(Journeys()), TestName);

} // namespace
} // namespace Quillane::Testing
