#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

namespace Quillane {

// Records the log lines written while it lives (tests check that an error was reported).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Messages only (no time stamp), oldest first.
    std::vector<std::string> lines() const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
};

} // namespace Quillane
