/*
 * Checks that an AudioSource component passes its clip, settings and commands on to a Mixer, and
 * that its object's state silences it. No sound device is needed for this: the tests pull frames
 * out of the mixer by hand, and time moves only when they do. The last test instead lets an
 * AudioDevice pull from the mixer on its own and waits for a clip to end.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace Quillane {
namespace {

// At 1000 Hz one frame lasts a millisecond, so frame counts convert to seconds at a glance.
constexpr int RATE = 1000;

// Since the value is the same in every frame, an output sample shows volume and summing without
// regard to position.
std::shared_ptr<const AudioClip> Constant(float value, int frames) {
    return std::make_shared<AudioClip>("constant", std::vector<float>(static_cast<size_t>(frames), value), 1,
                                       RATE);
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Mixes a single frame, which in a mono mixer is one float, and so moves playback on by 1 ms.
    float MixOne() {
        float sample = 0;
        mixer.Mix(&sample, 1);
        return sample;
    }

    // Members are built in this order: the engine before the object is created, and the mixer
    // before the component that receives it.
    Engine engine;
    Mixer mixer{RATE, 1};
    GameObject& object = GameObject::Create("speaker");
    AudioSource& source = object.AddComponent<AudioSource>(mixer);
};

TEST_F(AudioSourceTest, PlaysItsClipWithItsSettings) {
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "no clip, nothing to play";
    source.SetClip(Constant(0.8f, 100));
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Clip value 0.8 times volume 0.5.
    EXPECT_FLOAT_EQ(MixOne(), 0.4f);
    source.SetTime(0.05f);
    EXPECT_FLOAT_EQ(source.time(), 0.05f);
    source.SetMute(true);
    EXPECT_EQ(MixOne(), 0.0f);
    EXPECT_TRUE(source.mute());
    EXPECT_TRUE(source.loop());
    // Volumes above 1 are clamped to 1.
    source.SetVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndStopEndsEverything) {
    source.SetClip(Constant(0.5f, 100));
    source.Play();
    source.PlayOneShot(Constant(0.25f, 100), 1.0f);
    for (int i = 0; i < 10; ++i)
        MixOne();
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Pausing holds the one-shot as well as the main clip.
    EXPECT_EQ(MixOne(), 0.0f);
    source.UnPause();
    // Ten frames were played before the pause, and the frame mixed during it did not count.
    EXPECT_FLOAT_EQ(source.time(), 0.01f);
    // Main clip 0.5 plus one-shot 0.25: both go on after the pause.
    EXPECT_FLOAT_EQ(MixOne(), 0.75f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(MixOne(), 0.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    source.SetClip(Constant(0.5f, 100));
    source.Play();
    source.SetClip(Constant(0.25f, 100));
    // Setting a clip does not start it; Play has to be called again.
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FLOAT_EQ(MixOne(), 0.25f);
}

TEST_F(AudioSourceTest, AnInactiveOrDestroyedSourceFallsSilent) {
    source.SetClip(Constant(0.5f, 100));
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // While the object is inactive, both Play and PlayOneShot are ignored.
    source.Play();
    source.PlayOneShot(Constant(0.5f, 100));
    EXPECT_FALSE(source.isPlaying()) << "an inactive source does not play";
    object.SetActive(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    GameObject::Destroy(object);
    // The destruction is carried out by the engine's step, so the mix is checked after it.
    engine.Step(0.016);
    EXPECT_EQ(MixOne(), 0.0f);
}

TEST_F(AudioSourceTest, TheOutputTapRecordsWhatThisSourcePlays) {
    std::vector<float> recorded;
    source.SetOutputTap([&](std::span<const float> samples, int) {
        recorded.insert(recorded.end(), samples.begin(), samples.end());
    });
    source.SetClip(Constant(0.5f, 3));
    source.Play();
    // The clip lasts three frames, and the fourth call finds nothing playing, so the tap is not
    // called with a zero.
    for (int i = 0; i < 4; ++i)
        MixOne();
    EXPECT_EQ(recorded, (std::vector<float>{0.5f, 0.5f, 0.5f}))
        << "a source that plays nothing sends nothing";
}

// The real device callback, on SDL's dummy driver (no sound hardware): a short clip plays to its end.
TEST(AudioDeviceTest, TheDeviceDrivesTheMixer) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Declared before the device, so it is destroyed after the device that reads from it.
    Mixer mixer(48000, 2);
    AudioDevice device(mixer);
    if (!device.Open()) GTEST_SKIP() << "no audio driver";
    const Mixer::SourceId source = mixer.CreateSource();
    // 2400 frames at 48000 Hz last 50 ms.
    mixer.Play(source, std::make_shared<AudioClip>("bip", std::vector<float>(2400, 0.1f), 1, 48000));
    // A device that never asks for samples makes the test fail after ten seconds and not hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.IsPlaying(source) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.IsPlaying(source)) << "the device never consumed the clip";
    device.Close();
    EXPECT_FALSE(device.isOpen());
}

} // namespace
} // namespace Quillane
