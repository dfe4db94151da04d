#pragma once

#include "backend/IAccountNavigator.h"

#include <string>
#include <vector>

namespace Quillane::Testing {

// The account's routes as a list of words: "hub", "home", "home-loading", "cancel-level".
class RecordingNavigator final : public IAccountNavigator {
public:
    void LoadHub() override { calls.push_back("hub"); }
    void LoadHomeDirect() override { calls.push_back("home"); }
    void LoadHomeThroughLoading() override { calls.push_back("home-loading"); }
    void CancelRunningLevel() override { calls.push_back("cancel-level"); }
    std::vector<std::string> calls;
};

} // namespace Quillane::Testing
