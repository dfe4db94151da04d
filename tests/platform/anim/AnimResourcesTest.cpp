#include <gtest/gtest.h>

#include <fstream>

#include "../io/ScratchFolder.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/LogCapture.h"
#include "platform/io/Resources.h"

namespace Quillane {
namespace {

// A content root of the test's own holding animation records; the previous root comes back after.
struct ContentRoot {
    Testing::ScratchFolder folder;
    std::filesystem::path previous = Resources::root();

    ContentRoot() {
        Resources::SetRoot(folder.path());
        AnimResources::RegisterLoaders();
    }
    ~ContentRoot() { Resources::SetRoot(previous); }
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST(AnimResources, ControllersLoadTheirClipsByResourcePath) {
    ContentRoot content;
    content.Write("anim/fox/Idle", R"({"loop": true, "curves": [{"path": "", "property": "localRotation",
                                         "keys": [{"time": 0}, {"time": 2, "value": 5}]}]})");
    content.Write("anim/fox/Fox",
                  R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": "anim/fox/Idle"},
                                      {"name": "Gone", "clip": "anim/fox/Gone"}]})");
    LogCapture capture;
    const auto controller = Resources::Load<AnimatorController>("anim/fox/Fox");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name(), "Fox");
    ASSERT_EQ(controller->states().size(), 2u);
    const auto& idle = controller->states()[0].clip;
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->name(), "Idle");
    EXPECT_FLOAT_EQ(idle->duration(), 2);
    EXPECT_EQ(idle, Resources::Load<AnimationClip>("anim/fox/Idle")) << "one cached clip";
    EXPECT_EQ(controller->states()[1].clip, nullptr);
    EXPECT_TRUE(capture.Contains("no clip 'anim/fox/Gone'"));
}

TEST(AnimResources, AMalformedRecordIsLoggedAndGivesNothing) {
    ContentRoot content;
    content.Write("anim/Broken", R"({"duration": "long")");
    content.Write("anim/Skeleton", R"({"bones": [{"name": "root", "x": "left"}]})");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<AnimationClip>("anim/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<SkeletonData>("anim/Skeleton"), nullptr);
    EXPECT_TRUE(capture.Contains("anim/Broken"));
    EXPECT_TRUE(capture.Contains("anim/Skeleton"));
}

} // namespace
} // namespace Quillane
