/*
 * Loads clips, controllers and skeletons from JSON records in a scratch content root and checks
 * how they refer to one another and to pictures. A test creates a ContentRoot, writes its files,
 * opens a LogCapture and then asks Resources for the typed object. The content root is shared
 * state, so ContentRoot swaps it on construction and puts it back on destruction. Broken
 * references leave an empty entry and a log line, while a malformed record gives null.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../io/ScratchFolder.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/LogCapture.h"
#include "platform/io/Resources.h"
#include "platform/render/Texture.h"

namespace Quillane {
namespace {

// A content root of the test's own holding animation records; the previous root comes back after.
struct ContentRoot {
    Testing::ScratchFolder folder;
    // Initialised before the constructor body runs, so it holds the root as it was before SetRoot
    // changes it.
    std::filesystem::path previous = Resources::root();

    ContentRoot() {
        Resources::SetRoot(folder.path());
        AnimResources::RegisterLoaders();
    }
    // The body runs before the members are destroyed, so the root stops pointing at the scratch
    // folder before that folder goes.
    ~ContentRoot() { Resources::SetRoot(previous); }
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // load that follows sees the whole text.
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
    // Compares pointers, not contents: loading the same path again must give the very object the
    // controller holds.
    EXPECT_EQ(idle, Resources::Load<AnimationClip>("anim/fox/Idle")) << "one cached clip";
    EXPECT_EQ(controller->states()[1].clip, nullptr);
    EXPECT_TRUE(capture.Contains("no clip 'anim/fox/Gone'"));
}

TEST(AnimResources, ClipsAndSkeletonsFindTheirSpritesInTheContent) {
    ContentRoot content;
    // The picture is two pixels wide so that a width of 2 below shows that this file was loaded.
    ASSERT_TRUE(
        Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 255, 0, 255}).SavePng(content.folder / "eye.png"));
    content.Write("anim/Blink",
                  R"({"curves": [{"path": "", "property": "sprite", "keys": [{"time": 0, "sprite": "eye"},
                                     {"time": 1, "sprite": "nowhere"}]}]})");
    content.Write(
        "anim/Fox",
        R"({"bones": [{"name": "root"}], "slots": [{"name": "eye", "bone": "root", "attachment": "eye"}],
                                   "skins": [{"name": "default", "attachments": [{"slot": "eye", "name": "eye", "sprite": "eye"}]}]})");
    LogCapture capture;
    const auto clip = Resources::Load<AnimationClip>("anim/Blink");
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->sprites().size(), 2u);
    EXPECT_EQ(clip->sprites()[0].texture.width(), 2);
    EXPECT_FALSE(clip->sprites()[1]);
    EXPECT_TRUE(capture.Contains("no sprite 'nowhere'"));
    const auto skeleton = Resources::Load<SkeletonData>("anim/Fox");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->defaultSkin()->GetAttachment(0, "eye")->sprite.texture.width(), 2);
}

TEST(AnimResources, AMalformedRecordIsLoggedAndGivesNothing) {
    ContentRoot content;
    // This text lacks its closing brace, so it is not valid JSON; the skeleton below parses as
    // JSON but has a string for a coordinate.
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
