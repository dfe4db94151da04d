#pragma once

#include <spdlog/spdlog.h>

namespace Quillane {

// Plain text lines (information, warning, error) to the platform's log; Debug lines only in debug builds.
class Log {
public:
    template <typename... Args> static void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        Logger().info(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args> static void Warning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        Logger().warn(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args> static void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        Logger().error(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Debug([[maybe_unused]] spdlog::format_string_t<Args...> fmt,
                      [[maybe_unused]] Args&&... args) {
#ifndef NDEBUG
        Logger().info(fmt, std::forward<Args>(args)...);
#endif
    }

    // The one logger every line goes through ("quillane"); sinks may be added (see LogCapture).
    static spdlog::logger& Logger();
};

} // namespace Quillane
