// The contentcopy command as the build runs it: a sound file is copied, a broken one stops the build with
// its path and leaves nothing behind.
#include "ScratchDir.h"
#include "common/AtomicFile.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

using Quillane::Tools::AtomicFile;

namespace {

// exitCode is -1 when the command did not exit by itself, for instance when a signal killed it.
// That matches neither expected code, so such a run fails its case.
struct Outcome {
    int exitCode;
    std::string errors;
};

// The command goes through a shell, so each path sits in single quotes to stay one argument when
// it holds spaces. The redirection empties stderr.txt first, so errors hold this run's text alone.
Outcome RunContentCopy(const ScratchDir& scratch, const std::filesystem::path& source,
                       const std::filesystem::path& destination) {
    const auto errors = scratch.path() / "stderr.txt";
    const std::string command = std::string("'") + CONTENTCOPY + "' '" + source.string() + "' '" +
                                destination.string() + "' 2> '" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code: on Linux an exit code of 1 arrives as
    // 256, and WEXITSTATUS turns it back into 1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, AtomicFile::Read(errors)};
}

} // namespace

TEST(ContentCopy, CopiesSoundFilesAndRefusesBrokenOnes) {
    struct Case {
        const char* name;
        const char* contents;
        bool accepted;
    };
    const Case cases[] = {
        {"Han_0001.json", "{\"menuName\": \"lit\"}", true},
        {"Han_0002.json", "{\"menuName\": \"lit\",}", false},
        {"fox.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>", true},
        {"cat.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\"", false},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        const auto source = scratch.path() / "src" / c.name;
        // Nothing here creates out/GameData, so an accepted file arrives only if the command makes
        // missing folders itself. The names differ from case to case, so an earlier copy cannot
        // upset the check that a refused file is absent.
        const auto destination = scratch.path() / "out" / "GameData" / c.name;
        AtomicFile::Write(source, c.contents);
        const Outcome outcome = RunContentCopy(scratch, source, destination);
        if (c.accepted) {
            EXPECT_EQ(outcome.exitCode, 0) << c.name << ": " << outcome.errors;
            EXPECT_EQ(AtomicFile::Read(destination), c.contents) << c.name;
        } else {
            EXPECT_EQ(outcome.exitCode, 1) << c.name;
            EXPECT_NE(outcome.errors.find(source.string()), std::string::npos) << outcome.errors;
            EXPECT_FALSE(std::filesystem::exists(destination)) << c.name;
        }
    }
}
