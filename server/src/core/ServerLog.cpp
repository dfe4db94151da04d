#include "core/ServerLog.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace Quillane::Server {

namespace {

// The "<N>" prefix journald reads as the line's priority (sd-daemon(3)).
class SyslogPriorityFlag final : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& message, const std::tm&,
                spdlog::memory_buf_t& dest) override {
        const char digit = Priority(message.level);
        dest.append(&digit, &digit + 1);
    }
    std::unique_ptr<custom_flag_formatter> clone() const override {
        return spdlog::details::make_unique<SyslogPriorityFlag>();
    }

private:
    static char Priority(spdlog::level::level_enum level) {
        switch (level) {
        case spdlog::level::critical:
            return '2';
        case spdlog::level::err:
            return '3';
        case spdlog::level::warn:
            return '4';
        case spdlog::level::info:
            return '6';
        default:
            return '7';
        }
    }
};

} // namespace

bool StderrIsJournal() {
    const char* stream = std::getenv("JOURNAL_STREAM");
    struct stat status {};
    if (stream == nullptr || ::fstat(2, &status) != 0) return false;
    return std::string(stream) == std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

void StartServerLog(spdlog::level::level_enum level) {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>(spdlog::color_mode::automatic);
    if (StderrIsJournal()) {
        auto formatter = std::make_unique<spdlog::pattern_formatter>();
        formatter->add_flag<SyslogPriorityFlag>('*').set_pattern("<%*>%v");
        sink->set_formatter(std::move(formatter));
    }
    auto logger = spdlog::default_logger();
    logger->sinks().clear();
    logger->sinks().push_back(std::move(sink));
    spdlog::set_level(level);
}

} // namespace Quillane::Server
