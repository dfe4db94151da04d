#pragma once

#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Quillane::Testing {

// The platform's screen now, kept under build/screenshots/ for people to look at.
inline void SaveLibraryScreenshot(HeadlessPlatform& platform, const std::string& name) {
    const std::filesystem::path out = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots" / name;
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(platform.Screenshot(out));
}

} // namespace Quillane::Testing
