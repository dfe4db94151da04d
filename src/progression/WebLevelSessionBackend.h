/*
 * Declares the session calls that go out through the web client. Results come back through done,
 * which may run during the call itself when there is no current profile.
 */
#pragma once

#include "progression/ILevelSessionBackend.h"

namespace Quillane {

// The level session's calls through the backend client, for the account's current profile.
class WebLevelSessionBackend final : public ILevelSessionBackend {
public:
    // done receives the new session's id, or nothing on failure.
    void CreateLevelSession(ELevelType type, std::int32_t id,
                            std::function<void(std::optional<std::uint64_t>)> done) override;
    // Has no callback: success or failure is not reported.
    void CreateMistake(std::uint64_t sessionId, std::uint32_t step, const std::string& error,
                       std::int32_t time) override;
    void UpdateLevelSession(const LevelSessionReport& report,
                            std::function<void(std::optional<Rewards>)> done) override;
    // done receives type and index in that order, or nothing on failure.
    void
    GetNextLevel(bool firstLevel,
                 std::function<void(std::optional<std::pair<std::int32_t, std::int32_t>>)> done) override;
};

} // namespace Quillane
