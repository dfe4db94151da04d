/*
 * Answers a request for a file on disk, in full, in part, or with a status that says why no
 * content follows. Of opens and checks the file, then tests the cache conditions, then the range,
 * and this order matters: an unchanged file gets 304 whatever range was asked. The helpers split
 * header parsing from fitting the range to the file's size. The open descriptor stays with a guard
 * until it is handed to the answer's FileSpan.
 */
#include "http/FileAnswer.h"

#include "http/Router.h"

#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Quillane::Server {

namespace {

// Closes the descriptor on the ways out that send no file.
struct DescriptorGuard {
    // A negative value means there is nothing to close; Of sets it to -1 when it hands the
    // descriptor on.
    int descriptor;
    ~DescriptorGuard() {
        if (descriptor >= 0) ::close(descriptor);
    }
};

// A range already fitted to the file: first + length does not exceed its size.
struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t length = 0;
};

std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits that fit 64 bits, so "12x", "+5" and an overflowing number all
    // give nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// "bytes=a-b", "bytes=a-" or "bytes=-n", as asked (it may lie past the end); nullopt for
// anything else, several ranges included.
std::optional<std::pair<std::optional<std::uint64_t>, std::optional<std::uint64_t>>>
ParseRange(std::string_view header) {
    constexpr std::string_view unit = "bytes=";
    header = Trimmed(header);
    if (header.substr(0, unit.size()) != unit) return std::nullopt;
    const std::string_view spec = Trimmed(header.substr(unit.size()));
    // Splits at the first dash: "-500" leaves first empty, and a second dash ends up in last,
    // where Number rejects it.
    const auto dash = spec.find('-');
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return std::nullopt;
    const std::string_view first = spec.substr(0, dash);
    const std::string_view last = spec.substr(dash + 1);
    auto from = Number(first);
    auto to = Number(last);
    // An empty side is allowed but a malformed one is not, and a lone "-" is refused because both
    // sides are missing.
    if ((!first.empty() && !from) || (!last.empty() && !to) || (!from && !to)) return std::nullopt;
    if (from && to && *to < *from) return std::nullopt;
    return std::make_pair(from, to);
}

// The part of a file of `size` bytes the request asks for; nullopt when it asks for none of it.
std::optional<ByteRange>
Satisfiable(const std::pair<std::optional<std::uint64_t>, std::optional<std::uint64_t>>& asked,
            std::uint64_t size) {
    const auto& [from, to] = asked;
    if (!from) { // the last n bytes
        if (*to == 0 || size == 0) return std::nullopt;
        // For a file of 1000 bytes, the last 200 start at 800; asking for the last 5000 gives the
        // whole file.
        const std::uint64_t length = std::min(*to, size);
        return ByteRange{size - length, length};
    }
    // This also catches an empty file, so size - 1 below cannot wrap around.
    if (*from >= size) return std::nullopt;
    // The end is inclusive and cut to the file: 900-2000 of 1000 bytes becomes first 900, last
    // 999, length 100.
    const std::uint64_t last = to ? std::min(*to, size - 1) : size - 1;
    return ByteRange{*from, last - *from + 1};
}

// Weak comparison of entity tags, as If-None-Match uses it: W/ is ignored, "*" matches any.
bool AnyTagMatches(std::string_view list, std::string_view etag) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        std::string_view tag = Trimmed(list.substr(0, comma));
        if (tag == "*") return true;
        // The prefix is dropped from the client's tag alone, so file.etag is expected to be quoted
        // and without W/.
        if (tag.substr(0, 2) == "W/") tag.remove_prefix(2);
        if (tag == etag) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

bool NotModified(const ServedFile& file, const RequestContext::Conditions& conditions) {
    // When If-None-Match is present it decides alone, and the date is ignored even if no tag
    // matches. A missing or unreadable date counts as modified, so the file is sent.
    if (!conditions.ifNoneMatch.empty()) return AnyTagMatches(conditions.ifNoneMatch, file.etag);
    const auto since = FileAnswer::ParseHttpDate(conditions.ifModifiedSince);
    return since && file.lastModified <= *since;
}

// If-Range: the range holds only for the copy the client has (a strong tag, or the exact date).
bool RangeStillApplies(const ServedFile& file, const std::string& ifRange) {
    if (ifRange.empty()) return true;
    // A weak tag starts with W rather than a quote, so it falls through to the date comparison and
    // fails there, and the whole file is sent.
    if (ifRange.front() == '"') return ifRange == file.etag;
    return ifRange == FileAnswer::HttpDate(file.lastModified);
}

} // namespace

std::string FileAnswer::HttpDate(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[64];
    // Day and month names follow the process's C locale, which must keep English names for the
    // date to be valid in HTTP.
    const std::size_t length = std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return std::string(text, length);
}

std::optional<std::int64_t> FileAnswer::ParseHttpDate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    // strptime stops where the format ends, so text left after GMT has to be refused here. timegm
    // then reads the parts as UTC, whereas mktime would apply the local time zone.
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<std::int64_t>(timegm(&parts));
}

HttpAnswer FileAnswer::Of(const ServedFile& file, const RequestContext::Conditions& conditions) {
    const int descriptor = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return Router::Error(404, "not_found");
    DescriptorGuard guard{descriptor};
    struct stat status {};
    // A directory can be opened for reading too, hence the type check. Asking the descriptor
    // rather than the path ties the size to the file that was opened, even if the path is replaced
    // meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return Router::Error(404, "not_found");
    const auto size = static_cast<std::uint64_t>(status.st_size);

    HttpAnswer answer;
    answer.contentType = file.mediaType;
    answer.headers = {{"ETag", file.etag},
                      {"Last-Modified", HttpDate(file.lastModified)},
                      {"Cache-Control", file.cacheControl},
                      {"Accept-Ranges", "bytes"}};
    if (NotModified(file, conditions)) {
        answer.status = 304;
        answer.contentType.clear();
        return answer;
    }
    ByteRange range{0, size};
    // A stale If-Range or a header ParseRange cannot read leaves the range at the whole file. A
    // well-formed range that lies outside the file gets 416 instead, with the real size so the
    // client can ask again.
    if (!conditions.range.empty() && RangeStillApplies(file, conditions.ifRange)) {
        if (const auto asked = ParseRange(conditions.range)) {
            const auto satisfiable = Satisfiable(*asked, size);
            if (!satisfiable) {
                HttpAnswer refused = Router::Error(416, "range_not_satisfiable");
                refused.headers = {{"Content-Range", "bytes */" + std::to_string(size)},
                                   {"Accept-Ranges", "bytes"}};
                return refused;
            }
            range = *satisfiable;
            answer.status = 206;
            // The header gives an inclusive last byte, hence the - 1: the first 100 bytes of 1000
            // read "bytes 0-99/1000". Satisfiable returns at least one byte, so this cannot wrap.
            answer.headers.emplace_back("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                                             std::to_string(range.first + range.length - 1) +
                                                             "/" + std::to_string(size));
        }
    }
    // The exchange leaves -1 in the guard, so returning does not close the descriptor that the
    // answer still needs for sending.
    answer.file = std::make_shared<FileSpan>(std::exchange(guard.descriptor, -1), range.first, range.length);
    return answer;
}

} // namespace Quillane::Server
