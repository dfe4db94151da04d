/*
 * Builds the shared logger on first use, taking one already registered under the name if present,
 * since spdlog throws on a duplicate name.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace Quillane {

spdlog::logger& Log::Logger() {
    static const std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::get("quillane");
        if (!created) created = spdlog::stderr_color_mt("quillane");
        created->set_pattern("[%H:%M:%S.%e] [%l] %v");
        created->set_level(spdlog::level::debug);
        return created;
    }();
    return *logger;
}

} // namespace Quillane
