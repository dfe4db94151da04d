#pragma once

#include "BackendRig.h"
#include "ServerProcess.h"
#include "backend/Profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Quillane::Testing {

// A validated account made with the server's admin command, signed in on the rig's device, with one
// child profile made current. Null (and a test failure) when a step did not go through.
inline std::shared_ptr<Profile> SignInChild(BackendRig& rig, const ServerProcess& server,
                                            const std::string& email, const std::string& name = "Léa",
                                            std::int32_t age = 5) {
    constexpr const char* password = "Secret123!";
    if (server.Admin({"create-account", email, "--validated"}, std::string(password) + "\n") != 0) {
        ADD_FAILURE() << "account not created";
        return nullptr;
    }
    auto login = WebAPI::Instance().Login(email, password, "", std::nullopt);
    login->SubscribeOnce([&](auto& r) {
        if (r.GetIsNetworkError() || r.GetIsHttpError()) return;
        rig.account().StartSession(r.ResultOrDefault().id, email, password, "", r.ResultOrDefault());
    });
    if (!rig.PumpUntilIdle() || !rig.account().HasSession) {
        ADD_FAILURE() << "no account session";
        return nullptr;
    }
    std::shared_ptr<Profile> child;
    auto create =
        WebAPI::Instance().CreateProfile(email, password, Account::ConnectionKey(), name, age, 0, 2);
    create->SubscribeOnce([&](auto& r) {
        if (r.GetIsNetworkError() || r.GetIsHttpError()) return;
        child = Profile::Create(r.ResultOrDefault().id, name, age);
        rig.account().AddProfile(child);
    });
    if (!rig.PumpUntilIdle() || !child) {
        ADD_FAILURE() << "no child profile";
        return nullptr;
    }
    rig.account().SetCurrentProfile(child, false);
    rig.PumpUntilIdle();
    return child;
}

} // namespace Quillane::Testing
