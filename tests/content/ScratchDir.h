/*
 * Ties a temporary folder to the life of one object, with a path made from the running test's
 * names and the process id.
 */
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// A fresh folder per test (tests run in parallel), removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        // Null outside a running test, so construct this in a test body or a fixture, not as a
        // global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path =
            std::filesystem::temp_directory_path() / ("quillane-" + std::string(info->test_suite_name()) +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};
