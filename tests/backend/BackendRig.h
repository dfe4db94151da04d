#pragma once

// A fresh game side for one backend test: its own data folder (settings, protected store, device id),
// an Engine, a new account whose scene changes are recorded, the connection error modal, and the base
// URL of the peer under test. Pump() runs frames until a condition holds, waiting on the sockets.

#include "RecordingNavigator.h"
#include "app/AppSettings.h"
#include "backend/Account.h"
#include "backend/BackendConfig.h"
#include "backend/BackendServices.h"
#include "backend/ConnectionErrorModal.h"
#include "backend/WebAPI.h"
#include "platform/core/Engine.h"
#include "platform/io/DataFolder.h"
#include "platform/io/HttpClient.h"
#include "platform/io/SettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Testing {

class BackendRig {
public:
    explicit BackendRig(const std::string& baseUrl) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillane-backend-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _folder = pattern;
        DataFolder::Override(_folder);
        SettingsStore::Main().SetString(AppSettings::BackendBaseUrl, baseUrl);
        Account::Reset();
        Account::Singleton().SetNavigator(navigator);
        StartBackendServices();
    }
    ~BackendRig() {
        BackendConfig::SetRequestTimeout({});
        Account::Reset();
        // The data folder is left pointing at the removed one: the next rig sets its own, and the
        // user's real folder is never touched.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    BackendRig(const BackendRig&) = delete;
    BackendRig& operator=(const BackendRig&) = delete;

    // Runs frames of 1/60 s until `done` holds; false after ten real seconds.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            HttpClient::Main().Wait(std::chrono::milliseconds(10));
            engine.Step(1.0 / 60);
        }
        return true;
    }
    // Until nothing is queued or in flight.
    bool PumpUntilIdle() {
        return Pump(
            [] { return !WebAPI::Instance().CurrentRequest() && WebAPI::Instance().QueuedCount() == 0; });
    }

    Account& account() { return Account::Singleton(); }
    ConnectionErrorModal& modal() { return *ConnectionErrorModal::Instance(); }
    const std::filesystem::path& folder() const { return _folder; }

    std::filesystem::path _folder;
    Engine engine;
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
};

} // namespace Quillane::Testing
