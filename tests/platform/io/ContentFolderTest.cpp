// Where the game finds its content: the option, the installed layout, the build tree.

#include "ScratchFolder.h"

#include "platform/io/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

TEST(ContentFolder, TheOptionThenTheInstalledLayoutThenTheBuildTree) {
    Testing::ScratchFolder scratch;
    const fs::path executable = scratch / "usr/bin/quillane";
    const fs::path installed = scratch / "usr/share/quillane";
    const fs::path build = scratch / "build/content";
    fs::create_directories(build);
    // The installed folder is worked out from the path alone: usr/bin/quillane gives
    // usr/share/quillane, though neither exists yet.
    EXPECT_EQ(ContentFolder::Installed(executable), installed);

    struct Case {
        const char* what;
        bool installedExists;
        fs::path option;
        fs::path expected;
    };
    // The "elsewhere" folder is never created, so the option is taken as given, without a check
    // that it exists.
    const Case cases[] = {
        {"the option wins over everything", true, scratch / "elsewhere", scratch / "elsewhere"},
        {"an installed game reads its own content, not a build tree left on the machine",
         true,
         {},
         installed},
        {"a game run from its build tree reads the build's content", false, {}, build},
    };
    for (const Case& c : cases) {
        // The rows share one scratch folder, so each sets the installed folder to the state it
        // needs. The build folder exists throughout, which is why the second row proves that the
        // installed one outranks it.
        if (c.installedExists)
            fs::create_directories(installed);
        else
            fs::remove_all(installed);
        EXPECT_EQ(ContentFolder::Find(c.option, executable, build), c.expected) << c.what;
    }
    // The last row has already removed the installed folder, so neither exists now and the result
    // is a path to a missing folder.
    fs::remove_all(build);
    EXPECT_EQ(ContentFolder::Find({}, executable, build), installed)
        << "with neither folder, errors name the installed one";
}

TEST(ContentFolder, TheExecutableIsTheRunningProgram) {
    // The argument has no say here: the name comes from the running test program, so renaming that
    // binary breaks this test.
    EXPECT_EQ(ContentFolder::Executable("whatever").filename(), fs::path("quillane_io_tests"));
}

} // namespace
} // namespace Quillane
