#pragma once

#include <cstdint>

namespace Quillane::Server {

// A stretch of an open file that an answer sends as its body; the descriptor closes with it.
class FileSpan {
public:
    FileSpan(int descriptor, std::uint64_t offset, std::uint64_t length)
        : _descriptor(descriptor), _offset(offset), _length(length) {}
    ~FileSpan();
    FileSpan(const FileSpan&) = delete;
    FileSpan& operator=(const FileSpan&) = delete;

    int Descriptor() const { return _descriptor; }
    std::uint64_t Offset() const { return _offset; }
    std::uint64_t Length() const { return _length; }

private:
    int _descriptor;
    std::uint64_t _offset;
    std::uint64_t _length;
};

} // namespace Quillane::Server
