#pragma once

#include "http/FileSpan.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <unistd.h>

namespace Quillane::Server {

// A Beast body that sends a FileSpan: the bytes are read as they are written, a block at a time,
// so a large file never sits whole in memory.
struct FileSpanBody {
    using value_type = std::shared_ptr<const FileSpan>;

    static std::uint64_t size(const value_type& span) { return span ? span->Length() : 0; }

    class writer {
    public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool isRequest, class Fields>
        writer(const boost::beast::http::header<isRequest, Fields>&, const value_type& span)
            : _span(span), _position(span ? span->Offset() : 0), _remaining(size(span)) {}

        void init(boost::beast::error_code& error) { error = {}; }

        boost::optional<std::pair<const_buffers_type, bool>> get(boost::beast::error_code& error) {
            error = {};
            if (_remaining == 0) return boost::none;
            const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(_remaining, _block.size()));
            ssize_t got = 0;
            do
                got = ::pread(_span->Descriptor(), _block.data(), wanted, static_cast<off_t>(_position));
            while (got < 0 && errno == EINTR);
            if (got <= 0) {
                // A file cut short under us: the length promised can no longer be kept.
                error = got < 0 ? boost::beast::error_code(errno, boost::system::system_category())
                                : boost::beast::error_code(boost::asio::error::eof);
                return boost::none;
            }
            _position += static_cast<std::uint64_t>(got);
            _remaining -= static_cast<std::uint64_t>(got);
            return std::make_pair(boost::asio::const_buffer(_block.data(), static_cast<std::size_t>(got)),
                                  _remaining > 0);
        }

    private:
        value_type _span;
        std::uint64_t _position;
        std::uint64_t _remaining;
        std::array<char, 64 * 1024> _block;
    };
};

} // namespace Quillane::Server
