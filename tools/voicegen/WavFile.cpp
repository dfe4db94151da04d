/*
 * Converts between 16-bit samples and the bytes of a WAVE file held in memory. Encoding writes a
 * fixed 44-byte mono header and then the samples, while decoding walks the chunks, so it also
 * accepts files with extra chunks or several channels. Small helpers put and get little-endian
 * integers byte by byte; the getters do no bounds check, so the decoder checks sizes before
 * calling them.
 */
#include "voicegen/WavFile.h"

#include <cstring>

namespace Quillane::Tools {

namespace {

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t GetU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

} // namespace

std::string WavFile::Encode(const std::vector<std::int16_t>& monoSamples, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(monoSamples.size() * 2);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36, plus the samples.
    PutU32(out, 36 + dataSize);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: one channel of 2 bytes, so 22050 Hz gives 44100 and
    // 2.
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataSize);
    for (const std::int16_t sample : monoSamples)
        PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::optional<WavFile> WavFile::Decode(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    WavFile wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = GetU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps body within
        // the buffer. A chunk that claims more bytes than remain rejects the whole file.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (GetU16(bytes, body) != 1) return std::nullopt;
            wav.channels = GetU16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
            wav.bitsPerSample = GetU16(bytes, body + 14);
            // Samples are taken only after a usable format chunk; a data chunk met before one is
            // skipped like an unknown chunk.
            haveFormat = wav.bitsPerSample == 16 && wav.channels > 0;
        } else if (id == "data" && haveFormat) {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * 2);
            return wav;
        }
        // Chunks are padded to an even length and the size field omits the pad byte: a 5-byte
        // chunk moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Samples are interleaved, so dividing by the channels gives frames: 44100 samples in stereo at
// 22050 Hz last one second. An unset format yields zero rather than a division by zero.
double WavFile::DurationSeconds() const {
    return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
}

} // namespace Quillane::Tools
