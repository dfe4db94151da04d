/*
 * Reads the backend address from the settings store at each call and holds the request time-out in
 * one process-wide variable.
 */
#include "backend/BackendConfig.h"

#include "app/AppSettings.h"
#include "platform/io/SettingsStore.h"

namespace Quillane {

namespace {
std::chrono::milliseconds s_timeout = BackendConfig::DEFAULT_TIMEOUT;
}

std::string BackendConfig::BaseUrl() {
    std::string url = SettingsStore::Main().GetString(AppSettings::BackendBaseUrl, DEFAULT_BASE_URL);
    // A stored empty string falls back too, since back() on an empty string is undefined.
    if (url.empty()) url = DEFAULT_BASE_URL;
    if (url.back() != '/') url += '/';
    return url;
}

std::chrono::milliseconds BackendConfig::RequestTimeout() {
    return s_timeout;
}

void BackendConfig::SetRequestTimeout(std::chrono::milliseconds timeout) {
    s_timeout = timeout.count() > 0 ? timeout : DEFAULT_TIMEOUT;
}

} // namespace Quillane
