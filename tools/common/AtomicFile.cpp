/*
 * Reads and writes whole files as raw bytes, throwing with the path when a file cannot be opened
 * or written.
 */
#include "common/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Quillane::Tools {

void AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes) {
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    // A temporary beside the target keeps the rename on one file system, and the process id keeps
    // two builds from sharing it.
    std::filesystem::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last bytes, so the check below also sees a late failure such as a
        // full disk.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, target);
}

std::string AtomicFile::Read(const std::filesystem::path& source) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + source.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace Quillane::Tools
