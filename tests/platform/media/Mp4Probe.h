#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quillane {

// What a video file holds, read back packet by packet with libavformat (no decoding), for tests that
// check what a writer produced.
struct Mp4Probe {
    struct Packet {
        double time = 0;     // presentation time, seconds
        double duration = 0; // seconds
        bool key = false;
    };
    bool opened = false;
    std::string error;
    double duration = 0; // the file's, seconds
    int width = 0, height = 0;
    std::string videoCodec, audioCodec;
    int sampleRate = 0, channels = 0;
    std::vector<Packet> video, audio;

    static Mp4Probe Read(const std::filesystem::path& file);

    // End of the last packet of a track, seconds.
    static double End(const std::vector<Packet>& packets);
};

} // namespace Quillane
