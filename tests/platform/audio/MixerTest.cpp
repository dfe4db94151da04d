/*
 * Checks the mixer's arithmetic and playback state frame by frame. Sources are ids handed out by
 * CreateSource, and each can carry one main clip plus any one-shots laid over it. Mixing is what
 * moves time, so the tests issue commands, mix an exact number of frames and compare samples, time
 * and playing state. Constant clips reveal volume and summing, while ramps reveal the position
 * that was read.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>
#include <numeric>

namespace Quillane {
namespace {

// One frame is 1 ms, so 100 mixed frames are 0.1 s.
constexpr int RATE = 1000;

// The frame count is multiplied by the channels because samples are stored interleaved.
std::shared_ptr<const AudioClip> Constant(float value, int frames, int channels = 1, int rate = RATE) {
    return std::make_shared<AudioClip>(
        "constant", std::vector<float>(static_cast<size_t>(frames * channels), value), channels, rate);
}

// Mono clip whose frame i holds i / 1000, so an output sample tells the position it was read at.
std::shared_ptr<const AudioClip> Ramp(int frames, int rate = RATE) {
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
    return std::make_shared<AudioClip>("ramp", std::move(samples), 1, rate);
}

class MixerTest : public ::testing::Test {
protected:
    // Mixes `frames` frames and returns them.
    std::vector<float> Mix(int frames) {
        // The buffer starts at 99, not zero, so a frame that Mix skips or adds to, where it should
        // overwrite, shows up in the result.
        std::vector<float> out(static_cast<size_t>(frames * mixer.channels()), 99.0f);
        mixer.Mix(out.data(), frames);
        return out;
    }

    Mixer mixer{RATE, 1};
};

TEST_F(MixerTest, SilenceWithoutVoices) {
    const Mixer::SourceId source = mixer.CreateSource();
    EXPECT_FALSE(mixer.IsPlaying(source));
    for (float sample : Mix(64))
        EXPECT_EQ(sample, 0.0f);
}

TEST_F(MixerTest, SourcesAreSummedAndTheSumIsClamped) {
    const Mixer::SourceId a = mixer.CreateSource(), b = mixer.CreateSource();
    mixer.Play(a, Constant(0.25f, 100));
    mixer.Play(b, Constant(0.5f, 100));
    for (float sample : Mix(50))
        EXPECT_FLOAT_EQ(sample, 0.75f);
    // The third source raises the sum to 1.25, which is clamped to 1.
    const Mixer::SourceId c = mixer.CreateSource();
    mixer.Play(c, Constant(0.5f, 100));
    for (float sample : Mix(10))
        EXPECT_EQ(sample, 1.0f);
}

TEST_F(MixerTest, VolumeScalesAndMuteSilencesWhileTimeGoesOn) {
    const Mixer::SourceId source = mixer.CreateSource();
    mixer.Play(source, Constant(0.8f, 1000));
    mixer.SetVolume(source, 0.5f);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.4f);
    mixer.SetMute(source, true);
    for (float sample : Mix(99))
        EXPECT_EQ(sample, 0.0f);
    // One audible and 99 muted frames make 0.1 s: muting hides the sound but does not hold the
    // clip.
    EXPECT_FLOAT_EQ(mixer.Time(source), 0.1f);
    mixer.SetMute(source, false);
    // The volume of 0.5 outlives the mute.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.4f);
}

TEST_F(MixerTest, PitchAndClipRateSetTheLength) {
    struct Case {
        float pitch;
        int clipRate;
        int outputFrames; // frames the 1000-frame clip lasts
    };
    // Each output frame moves pitch times clip rate over output rate through the clip. Pitch 2
    // with a half-rate clip therefore moves one frame at a time and lasts 1000 frames, while pitch
    // 0.5 at full rate lasts 2000.
    for (const Case& c : {Case{1, RATE, 1000}, Case{2, RATE, 500}, Case{0.5f, RATE, 2000},
                          Case{1, RATE / 2, 2000}, Case{2, RATE / 2, 1000}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", clip at " << c.clipRate << " Hz");
        const Mixer::SourceId source = mixer.CreateSource();
        mixer.SetPitch(source, c.pitch);
        mixer.Play(source, Constant(0.5f, 1000, 1, c.clipRate));
        // Stops one frame short of the end, so the next two frames show the last sound and the
        // first silence.
        Mix(c.outputFrames - 1);
        EXPECT_TRUE(mixer.IsPlaying(source));
        const std::vector<float> last = Mix(2);
        // With a step of half a frame this reads position 999.5, past the last clip frame. The
        // full 0.5 is expected, so the end must not be blended towards silence.
        EXPECT_EQ(last[0], 0.5f);
        EXPECT_EQ(last[1], 0.0f);
        EXPECT_FALSE(mixer.IsPlaying(source));
        mixer.DestroySource(source);
    }
}

TEST_F(MixerTest, ResamplingInterpolatesBetweenFrames) {
    const Mixer::SourceId source = mixer.CreateSource();
    mixer.SetPitch(source, 0.5f);
    mixer.Play(source, Ramp(100));
    const std::vector<float> out = Mix(6);
    // Output frame 3 reads position 1.5, halfway between 0.001 and 0.002, and must give 0.0015.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(out[static_cast<size_t>(i)], i * 0.5f / 1000.0f, 1e-6f) << i;
}

TEST_F(MixerTest, ALoopingClipWrapsAndKeepsPlaying) {
    const Mixer::SourceId source = mixer.CreateSource();
    mixer.SetLoop(source, true);
    mixer.Play(source, Ramp(100));
    const std::vector<float> out = Mix(250);
    EXPECT_TRUE(mixer.IsPlaying(source));
    // 250 frames through a 100-frame clip are two full rounds and 50 frames, so the time is 0.05 s
    // within the clip and not 0.25.
    EXPECT_NEAR(mixer.Time(source), 0.05f, 1e-6f);
    // The indices sit at both sides of the first wrap: 99 reads 0.099, 100 starts over at 0, and
    // 249 reads 0.049.
    for (int i : {0, 99, 100, 101, 249})
        EXPECT_NEAR(out[static_cast<size_t>(i)], (i % 100) / 1000.0f, 1e-6f) << i;
    mixer.SetLoop(source, false);
    // The clip stands at frame 50, so exactly 50 more frames bring it to its end.
    Mix(50);
    EXPECT_FALSE(mixer.IsPlaying(source)) << "turning looping off lets the clip end";
}

TEST_F(MixerTest, StopEndsAndPauseHolds) {
    const Mixer::SourceId source = mixer.CreateSource();
    mixer.Play(source, Ramp(1000));
    Mix(100);
    mixer.SetPaused(source, true);
    // A paused source does not count as playing, though it keeps its clip and position.
    EXPECT_FALSE(mixer.IsPlaying(source));
    for (float sample : Mix(100))
        EXPECT_EQ(sample, 0.0f);
    // Still the 100 frames from before the pause; the 100 silent ones added nothing.
    EXPECT_FLOAT_EQ(mixer.Time(source), 0.1f);
    mixer.SetPaused(source, false);
    EXPECT_TRUE(mixer.IsPlaying(source));
    EXPECT_NEAR(Mix(1)[0], 0.1f, 1e-6f) << "resumes where it paused";

    mixer.Stop(source);
    EXPECT_FALSE(mixer.IsPlaying(source));
    // Unlike a pause, Stop gives up the position.
    EXPECT_EQ(mixer.Time(source), 0.0f);
    for (float sample : Mix(10))
        EXPECT_EQ(sample, 0.0f);
}

TEST_F(MixerTest, TimeSeeksWithinTheClip) {
    const Mixer::SourceId source = mixer.CreateSource();
    mixer.SetTime(source, 0.5f);
    EXPECT_EQ(mixer.Time(source), 0.0f) << "nothing to seek before Play";
    mixer.Play(source, Ramp(1000));
    mixer.SetTime(source, 0.5f);
    EXPECT_FLOAT_EQ(mixer.Time(source), 0.5f);
    EXPECT_NEAR(Mix(1)[0], 0.5f, 1e-6f);
    // A time before the start is taken as the start.
    mixer.SetTime(source, -3.0f);
    EXPECT_NEAR(Mix(1)[0], 0.0f, 1e-6f);
    mixer.SetTime(source, 60.0f);
    // Sixty seconds lies far beyond the one-second clip. A frame is mixed before the check, so the
    // mixer has had the chance to retire the clip.
    Mix(1);
    EXPECT_FALSE(mixer.IsPlaying(source)) << "seeking past the end ends the clip";
}

TEST_F(MixerTest, PlayRestartsAPlayingClipAndResumesAPausedOne) {
    const Mixer::SourceId source = mixer.CreateSource();
    const auto ramp = Ramp(1000);
    mixer.Play(source, ramp);
    Mix(300);
    // Play on a clip that is already running starts it over, so the next sample is 0 and not 0.3.
    mixer.Play(source, ramp);
    EXPECT_NEAR(Mix(1)[0], 0.0f, 1e-6f);
    // Together with the frame just read this puts the position at 100, the 0.1 expected after the
    // resume.
    Mix(99);
    mixer.SetPaused(source, true);
    mixer.Play(source, ramp);
    EXPECT_TRUE(mixer.IsPlaying(source));
    EXPECT_NEAR(Mix(1)[0], 0.1f, 1e-6f);
    mixer.SetPaused(source, true);
    // This ramp has the same content but is a new object. It counts as another clip, so clips are
    // told apart by identity and not by their samples.
    mixer.Play(source, Ramp(1000));
    EXPECT_NEAR(Mix(1)[0], 0.0f, 1e-6f) << "another clip starts from its beginning";
}

TEST_F(MixerTest, OneShotsPlayOverTheMainClipOnceAndStopWithIt) {
    const Mixer::SourceId source = mixer.CreateSource();
    mixer.SetLoop(source, true);
    mixer.SetVolume(source, 0.5f);
    mixer.Play(source, Constant(0.2f, 100));
    mixer.PlayOneShot(source, Constant(0.4f, 10), 0.5f);
    mixer.PlayOneShot(source, Constant(0.4f, 20), 1.0f);
    const std::vector<float> out = Mix(30);
    // Main clip 0.2 x 0.5, first one-shot 0.4 x 0.5 x 0.5 and second 0.4 x 1 x 0.5: a one-shot's
    // own volume is multiplied by that of its source.
    EXPECT_FLOAT_EQ(out[0], 0.1f + 0.1f + 0.2f);
    // The first one-shot ended after 10 frames, the second runs for 20.
    EXPECT_FLOAT_EQ(out[15], 0.1f + 0.2f);
    EXPECT_FLOAT_EQ(out[25], 0.1f) << "one-shots never loop";

    mixer.Stop(source);
    EXPECT_FALSE(mixer.IsPlaying(source));
    mixer.PlayOneShot(source, Constant(0.4f, 10), 1.0f);
    EXPECT_TRUE(mixer.IsPlaying(source)) << "a one-shot alone plays";
    // Time reports the main clip only, and there is none here.
    EXPECT_EQ(mixer.Time(source), 0.0f);
    // Stop ends one-shots too, even without a main clip.
    mixer.Stop(source);
    for (float sample : Mix(10))
        EXPECT_EQ(sample, 0.0f);
}

TEST(MixerChannelsTest, ClipChannelsAreMappedToTheOutput) {
    Mixer stereo(RATE, 2);
    const Mixer::SourceId mono = stereo.CreateSource();
    stereo.Play(mono, Constant(0.3f, 10));
    std::vector<float> out(4);
    stereo.Mix(out.data(), 2);
    // Two stereo frames: the mono value is copied to both sides at full strength.
    EXPECT_EQ(out, (std::vector<float>{0.3f, 0.3f, 0.3f, 0.3f}));

    Mixer single(RATE, 1);
    const Mixer::SourceId pair = single.CreateSource();
    single.Play(pair, std::make_shared<AudioClip>("lr", std::vector<float>{0.2f, 0.6f, 0.2f, 0.6f}, 2, RATE));
    std::vector<float> down(2);
    single.Mix(down.data(), 2);
    // Stereo is averaged into mono, so 0.2 and 0.6 give 0.4 and not 0.8.
    EXPECT_FLOAT_EQ(down[0], 0.4f);
    EXPECT_FLOAT_EQ(down[1], 0.4f);
}

TEST_F(MixerTest, TheTapHearsOnlyItsSource) {
    const Mixer::SourceId tapped = mixer.CreateSource(), other = mixer.CreateSource();
    std::vector<float> heard;
    mixer.SetTap(tapped, [&](std::span<const float> samples, int channels) {
        EXPECT_EQ(channels, 1);
        heard.insert(heard.end(), samples.begin(), samples.end());
    });
    mixer.SetVolume(tapped, 0.5f);
    mixer.Play(tapped, Constant(0.2f, 5));
    mixer.Play(other, Constant(0.3f, 100));
    const std::vector<float> out = Mix(8);
    // The clip has only 5 frames, but the tap receives the whole block of 8, filled up with zeros.
    ASSERT_EQ(heard.size(), 8u);
    // The tap hears the sound after the source's volume, 0.2 x 0.5, and without the other source's
    // 0.3.
    EXPECT_FLOAT_EQ(heard[0], 0.1f);
    EXPECT_EQ(heard[7], 0.0f);
    EXPECT_FLOAT_EQ(out[0], 0.4f);

    // An empty function removes the tap; the clip played next must not add to what was heard.
    mixer.SetTap(tapped, {});
    mixer.Play(tapped, Constant(0.2f, 5));
    Mix(4);
    EXPECT_EQ(heard.size(), 8u);
}

TEST_F(MixerTest, DestroyedSourcesFallSilentAndIgnoreCommands) {
    const Mixer::SourceId source = mixer.CreateSource();
    mixer.Play(source, Constant(0.5f, 100));
    mixer.DestroySource(source);
    // An id stays harmless after its source is gone: Play on it neither fails nor brings the
    // source back.
    mixer.Play(source, Constant(0.5f, 100));
    EXPECT_FALSE(mixer.IsPlaying(source));
    for (float sample : Mix(10))
        EXPECT_EQ(sample, 0.0f);
}

} // namespace
} // namespace Quillane
