#pragma once

#include "platform/io/Resources.h"
#include "progression/LevelData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace Quillane {

// Whether the built content has a file for that resource path with one of the extensions.
inline bool ContentExists(const std::string& path, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions)
        if (Resources::IsValidPath(path) && std::filesystem::exists(Resources::root() / (path + extension)))
            return true;
    return false;
}

// A check of the shipped content, read from the built tree.
class BuiltContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        LevelData::ResetCache();
    }
};

} // namespace Quillane
