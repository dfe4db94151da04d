/*
 * Runs ffmpeg as a child process and streams raw frames to its standard input through a pipe. The
 * constructor starts the child, Write feeds it rows, and Finish closes the pipe, waits and renames
 * the partial file to the output path. Frames must come in display order, since raw video carries
 * no times and a frame's position sets its moment. _pipe and _process hold the running state, with
 * -1 for none. Abort ends the child and removes the partial file, from a failed Write or from the
 * destructor.
 */
#include "splashgen/VideoEncoder.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Quillane::Tools {

// The partial file sits beside the output, so the final rename stays within one directory. It
// still ends in .mp4 because ffmpeg picks the container from the extension.
VideoEncoder::VideoEncoder(const std::filesystem::path& output, int width, int height, int fps)
    : _output(output), _partial(output.string() + ".partial.mp4"), _width(width), _height(height) {
    std::filesystem::create_directories(output.parent_path());
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string rate = std::to_string(fps);
    std::vector<std::string> args = {"ffmpeg",
                                     "-nostdin",
                                     "-y",
                                     "-loglevel",
                                     "error",
                                     "-f",
                                     "rawvideo",
                                     "-pixel_format",
                                     "bgra",
                                     "-video_size",
                                     size,
                                     "-framerate",
                                     rate,
                                     "-i",
                                     "pipe:0",
                                     "-an",
                                     "-c:v",
                                     "libx264",
                                     "-preset",
                                     "medium",
                                     "-crf",
                                     "18",
                                     "-pix_fmt",
                                     "yuv420p",
                                     "-movflags",
                                     "+faststart",
                                     _partial.string()};
    // These pointers lead into the strings of args, which must not change or go away before the
    // spawn. The list ends with a null pointer, as the exec family requires.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("cannot open a pipe to ffmpeg");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    // Were the child to keep the write end, its own copy would hold the pipe open and it would
    // never see the end of its input.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const int spawned = posix_spawnp(&_process, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (spawned != 0) {
        ::close(fds[1]);
        throw std::runtime_error("cannot start ffmpeg (is it installed?)");
    }
    _pipe = fds[1];
    std::signal(SIGPIPE, SIG_IGN); // a dying ffmpeg must surface as a write error, not kill us
}

VideoEncoder::~VideoEncoder() {
    if (_process > 0) Abort();
}

void VideoEncoder::Write(const unsigned char* pixels, int stride) {
    // Sends rows one by one because stride may exceed width × 4, and the padding must not reach
    // ffmpeg. A pipe may take just part of a row, so the inner loop goes on from where the last
    // write stopped.
    for (int row = 0; row < _height; ++row) {
        const unsigned char* data = pixels + static_cast<std::ptrdiff_t>(row) * stride;
        std::size_t left = static_cast<std::size_t>(_width) * 4;
        while (left > 0) {
            const ssize_t written = ::write(_pipe, data, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                Abort();
                throw std::runtime_error("ffmpeg stopped reading frames");
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }
}

// Closing the pipe is what tells ffmpeg the video is over; waiting before that would leave both
// processes waiting for each other.
void VideoEncoder::Finish() {
    ::close(_pipe);
    _pipe = -1;
    int status = 0;
    ::waitpid(_process, &status, 0);
    // Cleared before the throw below, so the destructor does not signal a process already reaped.
    _process = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::filesystem::remove(_partial);
        throw std::runtime_error("ffmpeg could not encode " + _output.string());
    }
    std::filesystem::rename(_partial, _output);
}

void VideoEncoder::Abort() {
    if (_pipe >= 0) ::close(_pipe);
    _pipe = -1;
    ::kill(_process, SIGTERM);
    ::waitpid(_process, nullptr, 0);
    _process = -1;
    // This overload reports instead of throwing, as Abort also runs in the destructor.
    std::error_code ignored;
    std::filesystem::remove(_partial, ignored);
}

} // namespace Quillane::Tools
