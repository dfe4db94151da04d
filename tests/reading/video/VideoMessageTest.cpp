// The video message screen on the headless platform with a microphone of the test's own: holding the
// record button films the studio and records what the microphone hears; the video is read back; the
// sound plays again; saving moves it into the gallery, and saving before any recording does nothing.

#include "reading/video/MessageVideoCanvas.h"
#include "reading/video/RecordButton.h"
#include "reading/video/VideoMessageScene.h"

#include "../../platform/io/ScratchFolder.h"
#include "../../progression/ProgressionFixture.h"
#include "Mp4Probe.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Capture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quillane {
namespace {

// A microphone that hears what the test gives it, on the test's thread.
class FakeMicrophone final : public IAudioInput {
public:
    // Keeps the receiver and reports success, so a recording begins without any real device. Hear
    // then calls that receiver directly, which keeps the sound in step with the frames the test
    // runs.
    bool Start(Receiver receiver) override {
        _receiver = std::move(receiver);
        ++starts;
        return true;
    }
    // Dropping the receiver is what makes a later Hear do nothing.
    void Stop() override { _receiver = nullptr; }
    int sampleRate() const override { return 48000; }
    int channels() const override { return 1; }
    // One buffer of 1024 frames at that level, if listening.
    void Hear(float level) {
        // With one channel a frame is one sample, so each buffer holds 1024 samples, about 21 ms
        // at 48000 per second.
        if (_receiver) _receiver(std::vector<float>(1024, level));
    }
    int starts = 0;

private:
    Receiver _receiver;
};

class VideoMessageTest : public ProgressionFixture {
protected:
    // The account, the clip loader and the two folder variables are set before the scene loads, so
    // whatever the scene reads while it is built already comes from the test.
    void SetUp() override {
        ProgressionFixture::SetUp();
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        AudioClip::RegisterResourceLoader();
        account = std::make_shared<FakeAccount>();
        ProgressionAccount::SetProvider(account);
        setenv("XDG_VIDEOS_DIR", videos.path().c_str(), 1);
        setenv("TMPDIR", temporary.path().c_str(), 1);
        SceneManager::RegisterScene("VideoMessage", &BuildVideoMessageScene);
        SceneManager::LoadScene("VideoMessage");
        platform.Step();
        button = GameObject::Find("RecordButton")->GetComponent<RecordButton>();
        // Swapped in before any press of the button, so that Hear reaches the receiver the button
        // hands over when it starts recording.
        button->_device = microphone;
    }
    void TearDown() override {
        // Environment variables belong to the whole process and would otherwise go on naming
        // scratch folders that are deleted with this fixture.
        unsetenv("XDG_VIDEOS_DIR");
        unsetenv("TMPDIR");
        ProgressionFixture::TearDown();
    }
    // Holds the button for `frames` frames, the microphone hearing a buffer every frame or so.
    void Record(int frames) {
        // Down, frames, then up, as a finger would do it. Each turn gives one buffer and then one
        // frame, so Record(60) delivers 60 buffers, or 61440 samples.
        button->OnButtonDown();
        for (int i = 0; i < frames; ++i) {
            microphone->Hear(0.2f);
            platform.Step();
        }
        button->OnButtonUp();
        // Two more frames pass after the release, before a test reads the path, the samples or the
        // file.
        platform.RunFrames(2);
    }

    HeadlessPlatform platform{engine, HeadlessPlatform::Options{1280, 800, QUILLANE_TEST_CONTENT_DIR}};
    Testing::ScratchFolder videos;
    Testing::ScratchFolder temporary;
    std::shared_ptr<FakeAccount> account;
    std::shared_ptr<FakeMicrophone> microphone = std::make_shared<FakeMicrophone>();
    // Not owned: the component belongs to its GameObject in the loaded scene, so the pointer is
    // good only while that scene lives.
    RecordButton* button = nullptr;
};

TEST_F(VideoMessageTest, HoldingTheButtonFilmsTheStudioAndRecordsTheMicrophone) {
    // No name is set by this test, so the one expected here is what the fake account gives by
    // default.
    EXPECT_EQ(GameObject::Find("Caption")->GetComponent<Text>()->text(), "de la part de Zoé");
    Record(60);
    ASSERT_FALSE(button->_path.empty());
    // rfind with position 0 can match only at the very start, so this is a "starts with" test; the
    // rest of the file name is left open.
    EXPECT_EQ(button->_path.filename().string().rfind("Message_Zoé_", 0), 0u) << button->_path;
    // 61440 samples are 1.28 s at 48000 per second, which is why the sound in the file may not end
    // before 1.25 s below.
    EXPECT_EQ(button->Samples().size(), 60u * 1024) << "every sample heard is kept for the preview";
    const Mp4Probe probe = Mp4Probe::Read(button->_path);
    ASSERT_TRUE(probe.opened) << probe.error;
    EXPECT_EQ(probe.width, 1280);
    // The screen is 1280 by 800, so the film has a height of its own and is not simply the size of
    // the screen.
    EXPECT_EQ(probe.height, 720);
    EXPECT_EQ(probe.channels, 1);
    // The steps may run much faster than real time, so the number of pictures is not fixed at 60;
    // two is the least that shows time passing.
    EXPECT_GE(probe.video.size(), 2u) << "frames stamped by the clock";
    // Stamped by the wall clock: a slow frame leaves silence between buffers, never less sound.
    EXPECT_GE(Mp4Probe::End(probe.audio), 60 * 1024 / 48000.0 - 0.03);
    for (const auto& packet : probe.video)
        EXPECT_GT(packet.duration, 0);
    const std::filesystem::path shots = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    platform.Step();
    EXPECT_TRUE(Capture::ToPng(platform.renderer(), shots / "video_message.png"));
}

TEST_F(VideoMessageTest, ThePreviewPlaysWhatWasHeard) {
    Record(30);
    button->PlayRecordedSentence();
    const auto& clip = button->_audioSource->clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "preview");
    // 30 buffers of 1024 mono samples: 30720, with nothing lost or added on the way to the clip.
    EXPECT_EQ(clip->samples(), 30 * 1024);
    EXPECT_TRUE(button->_audioSource->isPlaying());
    // The device goes first and the sound is stopped next. Without the stop, the first playback
    // could still be running and the last check would say nothing about the second call.
    button->_device = nullptr;
    button->StopRecordedSentence();
    button->PlayRecordedSentence();
    EXPECT_FALSE(button->_audioSource->isPlaying()) << "nothing without a device";
}

TEST_F(VideoMessageTest, SavingMovesTheVideoToTheGalleryAndShowsIt) {
    // Saving first, with no recording made, must not even create the gallery's folder.
    button->SaveVideo();
    EXPECT_FALSE(std::filesystem::exists(videos / "Quillane")) << "nothing recorded, nothing saved";
    Record(20);
    // A copy taken before saving, so the checks below do not depend on what SaveVideo leaves in
    // the button's path.
    const std::filesystem::path written = button->_path;
    button->SaveVideo();
    ASSERT_TRUE(button->lastSave().saved) << button->lastSave().error;
    EXPECT_EQ(button->lastSave().file, videos / "Quillane" / written.filename());
    // The file must be gone from where it was written: a move, not a copy.
    EXPECT_FALSE(std::filesystem::exists(written));
    // The pointer is kept because the same object is checked again, switched off, after the second
    // recording.
    GameObject* saved = GameObject::Find("Saved");
    ASSERT_NE(saved, nullptr) << "the feedback shows";
    Record(10);
    EXPECT_FALSE(saved->activeSelf()) << "a new recording hides the feedback";
}

// Runs without the fixture, so it makes its own Engine before creating an object, and sets the
// account provider itself.
TEST(MessageVideoCaption, TheChildsNameOrTheDefault) {
    const auto fake = std::make_shared<FakeAccount>();
    ProgressionAccount::SetProvider(fake);
    Engine engine;
    MessageVideoCanvas& canvas = GameObject::Create("Canvas").AddComponent<MessageVideoCanvas>();
    // The same canvas is asked again after each change to the fake, so Caption has to read the
    // account at every call rather than keep its first answer.
    fake->profileName = "Élodie";
    EXPECT_EQ(canvas.Caption(), "de la part de Élodie");
    fake->profileName = "";
    EXPECT_EQ(canvas.Caption(), "de la part de ton enfant");
    fake->profile = false;
    EXPECT_EQ(canvas.Caption(), "de la part de ton enfant");
    // The provider is shared by the whole process; clearing it keeps this test's fake from
    // reaching the tests that follow.
    ProgressionAccount::SetProvider(nullptr);
}

} // namespace
} // namespace Quillane
