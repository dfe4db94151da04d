/*
 * Replaces whole files through a temporary neighbour and reads whole files back. Write fills the
 * temporary file, flushes and closes it, renames it over the target and then flushes the folder.
 * That order matters: renaming before the flush could leave the target's name on data that never
 * reached the disk.
 */
#include "platform/io/AtomicFile.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quillane {

namespace {

// Closes a descriptor when leaving scope, so every error path releases it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // reused for another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int get() const { return _fd; }
    // Closes now and reports the error close() may give (the last chance to hear of a failed write).
    bool Close() {
        const int fd = _fd;
        // Cleared before closing, so the destructor does not close the descriptor again even when
        // close() reports an error.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// write() may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
// remaining 6. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appending keeps the file in the target's folder, and so normally on the same file system,
    // which rename() needs.
    temp += ".tmp";
    return temp;
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder here.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        Log::Error("Cannot flush folder {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    const std::filesystem::path temp = TemporaryPath(path);
    // open() applies mode only to a file it creates, and reduces it by the process's umask; the
    // fchmod below sets the exact bits.
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (file.get() < 0) {
        Log::Error("Cannot create {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    // A temporary file left by an earlier writer keeps its old bits: set them again.
    if (::fchmod(file.get(), mode) != 0 || !WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0 ||
        !file.Close()) {
        Log::Error("Cannot write {}: {}", temp.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace {}: {}", path.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return SyncFolder(path.parent_path());
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        // A missing file is an ordinary answer, so it is not logged.
        if (errno != ENOENT) Log::Error("Cannot open {}: {}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::Error("Cannot read {}: {}", path.string(), std::strerror(errno));
            return std::nullopt;
        }
        // End of file. An empty file gives an empty string, which differs from the nullopt of a
        // failure.
        if (got == 0) return content;
        content.append(buffer, static_cast<size_t>(got));
    }
}

} // namespace Quillane
