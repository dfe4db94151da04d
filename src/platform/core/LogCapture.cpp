/*
 * Keeps recent log messages in a ring buffer sink that hangs on the shared logger from
 * construction to destruction. Queries copy the messages out.
 */
#include "platform/core/LogCapture.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Quillane {

// Once 4096 messages are held, each new one pushes out the oldest.
LogCapture::LogCapture() : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)) {
    Log::Logger().sinks().push_back(_sink);
}

LogCapture::~LogCapture() {
    auto& sinks = Log::Logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

std::vector<std::string> LogCapture::lines() const {
    std::vector<std::string> result;
    for (const auto& message : _sink->last_raw())
        result.emplace_back(message.payload.begin(), message.payload.end());
    return result;
}

bool LogCapture::Contains(std::string_view text) const {
    const auto all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Swaps in an empty sink at the same position. The logger's list is updated before _sink, because
// the old pointer is what the search looks for.
void LogCapture::Clear() {
    auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
    auto& sinks = Log::Logger().sinks();
    std::replace(sinks.begin(), sinks.end(), std::shared_ptr<spdlog::sinks::sink>(_sink),
                 std::shared_ptr<spdlog::sinks::sink>(fresh));
    _sink = std::move(fresh);
}

} // namespace Quillane
