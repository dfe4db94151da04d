// Writes the reading video of a made-up session (still 1280 x 720 cards, one a sentence, and 48 kHz
// stereo sound in 1024-frame buffers, as reading alone captures it) with the game's MP4 writer, and
// the same cards and sound with the ffmpeg command (the cards as PNG files held by a concat list, the
// sound as a WAV file, the same encoders and settings), several times each. Prints each one's median
// speed as seconds of video per second of work ("× real time") and their ratio. Exits 2 when the
// writer is slower than 20 × real time.
//
// Usage: quillane_mp4_writer_bench [SENTENCES [SECONDS_EACH [RUNS]]]  (defaults 12, 5, 5)
#include "platform/media/Mp4Writer.h"

#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The process environment, handed on unchanged by Run so that ffmpeg is started with this
// program's variables.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
// A buffer is 1024 frames, not samples: 2048 floats in stereo, or about 21.3 ms at 48 kHz.
constexpr int Width = 1280, Height = 720, Rate = 48000, Channels = 2, Buffer = 1024;

// Sorts its own copy, so the caller's list keeps its order. The list must not be empty, which
// holds because main makes at least one run. For an even count it takes the upper middle value:
// the third smallest of four.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A card: cream ground, a white panel, a title bar and a sentence's worth of "words" in dark blocks.
cairo_surface_t* Card(int sentence) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.984, 0.961, 0.914);
    // Painting the whole surface with an opaque colour makes every pixel's alpha full, so Rgba can
    // copy the colours without undoing cairo's premultiplied alpha.
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 90, 190, 1100, 360);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.48, 0.16);
    cairo_rectangle(cr, 360, 130, 560, 60);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.18, 0.16, 0.15);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 60);
    cairo_move_to(cr, 150, 400);
    const std::string text = "Phrase " + std::to_string(sentence + 1) + " : le lama de Lili va à la mare.";
    cairo_show_text(cr, text.c_str());
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, as Rgba does.
    cairo_surface_flush(surface);
    return surface;
}

// Repacks a card into tightly packed RGBA rows, swapping red and blue. The surface must be Width x
// Height, since only the stride is asked of it.
std::vector<std::uint8_t> Rgba(cairo_surface_t* surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Width) * Height * 4);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Cairo stores ARGB32 as a native-endian 32-bit word, so blue comes first in memory on
            // a little-endian machine. Rows are found by stride, which cairo may make longer than
            // Width * 4.
            const unsigned char* p = data + y * stride + x * 4; // BGRA, opaque
            std::uint8_t* q = rgba.data() + (static_cast<std::size_t>(y) * Width + x) * 4;
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
            q[3] = 255;
        }
    return rgba;
}

// A voice-like sound: a tone gliding between syllables, with pauses.
std::vector<float> Sound(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    std::vector<float> samples(frames * Channels);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double syllable = std::fmod(t, 0.3);
        // Each 0.3 s holds a half-sine swell of 0.22 s, loudest at 0.11 s, then 0.08 s of silence.
        const double envelope = syllable < 0.22 ? std::sin(M_PI * syllable / 0.22) : 0;
        // The pitch swings between 120 and 240 Hz, 1.7 times a second. Adding up the phase step by
        // step keeps the wave continuous while the pitch changes.
        phase += 2 * M_PI * (180 + 60 * std::sin(2 * M_PI * 1.7 * t)) / Rate;
        const auto v = static_cast<float>(0.3 * envelope * std::sin(phase));
        for (int c = 0; c < Channels; ++c)
            samples[i * Channels + c] = v;
    }
    return samples;
}

// Writes a plain 44-byte header and then 16-bit PCM. Numbers go out in the machine's own byte
// order, so the file is valid only from a little-endian host, as WAV requires.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](std::uint32_t v, int bytes) { out.write(reinterpret_cast<const char*>(&v), bytes); };
    // Two bytes a sample: the default 60 s give 5,760,000 samples and 11,520,000 bytes.
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(Channels, 2);
    put(Rate, 4);
    put(Rate * Channels * 2, 4);
    put(Channels * 2, 2);
    put(16, 2);
    out << "data";
    put(data, 4);
    for (float s : samples) {
        // Clamping comes first so that a sample beyond full scale can't wrap round in 16 bits. A
        // value of 0.3 becomes 9830.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        out.write(reinterpret_cast<const char*>(&v), 2);
    }
}

// Runs a command found through PATH and waits for it to end, so timing this call covers the whole
// process. True only for a normal exit with status 0; a signal or another status gives false.
bool Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which is this function's own copy and outlives
    // the spawn. The list must end with a null pointer.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // Text that isn't a number reads as 0 and is raised to the minimum. At least one sentence is
    // needed for cards.back(), and at least one run for Median.
    const int sentences = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    const double each = argc > 2 ? std::max(0.5, std::atof(argv[2])) : 5.0;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    // The process id in the name keeps benches running at the same time out of each other's files.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("mp4bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);

    // Cards are drawn and converted before any clock starts. The writer then gets pixels from
    // memory, while ffmpeg's time includes starting up and decoding the PNG files.
    std::vector<std::vector<std::uint8_t>> cards;
    std::ofstream list(scratch / "cards.txt");
    for (int i = 0; i < sentences; ++i) {
        cairo_surface_t* card = Card(i);
        cards.push_back(Rgba(card));
        const auto png = scratch / ("card" + std::to_string(i) + ".png");
        cairo_surface_write_to_png(card, png.c_str());
        cairo_surface_destroy(card);
        list << "file '" << png.string() << "'\nduration " << each << "\n";
    }
    // The concat list names the last card again, without a duration, because ffmpeg may otherwise
    // ignore the duration given to the final entry.
    list << "file '" << (scratch / ("card" + std::to_string(sentences - 1) + ".png")).string() << "'\n";
    // Closing flushes the list to disk, where ffmpeg will read it.
    list.close();
    // One take serves every sentence: the writer is fed it again and again, and the WAV file holds
    // it repeated.
    const std::vector<float> take = Sound(each);
    std::vector<float> all;
    for (int i = 0; i < sentences; ++i)
        all.insert(all.end(), take.begin(), take.end());
    WriteWav(scratch / "sound.wav", all);
    const double videoSeconds = sentences * each;

    std::vector<double> ours, theirs;
    for (int run = 0; run < runs; ++run) {
        Quillane::Mp4WriterSettings settings;
        settings.sampleRate = Rate;
        settings.channels = Channels;
        std::string error;
        Clock::time_point start = Clock::now();
        auto writer = Quillane::Mp4Writer::Open(scratch / "ours.mp4", settings, error);
        if (!writer) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::int64_t offset = 0;
        // Counted in floats across both channels, hence 2048, so a buffer never splits a stereo
        // pair.
        const std::size_t step = static_cast<std::size_t>(Buffer) * Channels;
        std::int64_t last = 0;
        for (int i = 0; i < sentences; ++i) {
            writer->CommitFrame(cards[static_cast<std::size_t>(i)], offset);
            for (std::size_t first = 0; first < take.size(); first += step) {
                const std::size_t count = std::min(step, take.size() - first);
                // Turns the buffer's first sample into nanoseconds within the sentence,
                // multiplying before dividing to keep precision. A 5 s take has 480,000 floats and
                // so 235 buffers; the last starts at float 479,232, frame 239,616, or
                // 4,992,000,000 ns, and holds only 768 floats.
                last = static_cast<std::int64_t>(first / Channels) * 1'000'000'000 / Rate;
                writer->CommitSamples({take.data() + first, count}, offset + last);
            }
            offset += last + 2'500'000;
        }
        // The last card is committed again at the closing offset, the counterpart of the repeated
        // entry in ffmpeg's list.
        writer->CommitFrame(cards.back(), offset);
        // Finishing is part of the job, so it falls inside the measured time, as opening does.
        if (!writer->Finish()) {
            std::fprintf(stderr, "%s\n", writer->error().c_str());
            return 1;
        }
        ours.push_back(std::chrono::duration<double>(Clock::now() - start).count());

        start = Clock::now();
        // The concat list holds absolute paths, which ffmpeg refuses without "-safe 0". "-y" lets
        // later runs overwrite the first one's output, "-nostdin" keeps ffmpeg off the terminal,
        // and "vfr" keeps the cards' own timing instead of filling in repeated frames.
        if (!Run({"ffmpeg",
                  "-nostdin",
                  "-loglevel",
                  "error",
                  "-y",
                  "-f",
                  "concat",
                  "-safe",
                  "0",
                  "-i",
                  (scratch / "cards.txt").string(),
                  "-i",
                  (scratch / "sound.wav").string(),
                  "-c:v",
                  "libx264",
                  "-preset",
                  "veryfast",
                  "-b:v",
                  "5909760",
                  "-g",
                  "3",
                  "-keyint_min",
                  "3",
                  "-bf",
                  "0",
                  "-pix_fmt",
                  "yuv420p",
                  "-vsync",
                  "vfr",
                  "-c:a",
                  "aac",
                  "-b:a",
                  "128k",
                  "-movflags",
                  "+faststart",
                  (scratch / "theirs.mp4").string()})) {
            std::fprintf(stderr, "ffmpeg could not run (Debian package ffmpeg)\n");
            return 1;
        }
        theirs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // Deleted only after the last run, since each run reads the same cards, list and sound.
    std::filesystem::remove_all(scratch);
    // Speed is video length over median time: 60 s written in 1.5 s is 40 x real time.
    const double oursSpeed = videoSeconds / Median(ours), theirSpeed = videoSeconds / Median(theirs);
    std::printf("reading video: %d cards, %.1f s of sound, %d runs\n", sentences, videoSeconds, runs);
    std::printf("  writer   %8.1f ms  %6.1f x real time\n", Median(ours) * 1000, oursSpeed);
    std::printf("  ffmpeg   %8.1f ms  %6.1f x real time\n", Median(theirs) * 1000, theirSpeed);
    // Above 1 the writer is the faster of the two.
    std::printf("  writer / ffmpeg speed: %.2f\n", oursSpeed / theirSpeed);
    // For the default 60 s of video, 20 x means a median of 3 s or less. Status 2 marks a slow
    // writer, apart from the 1 returned when something failed to run.
    return oursSpeed >= 20 ? 0 : 2;
}
