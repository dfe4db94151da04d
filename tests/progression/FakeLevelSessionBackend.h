/*
 * Requests are recorded with their arguments and their callbacks kept for the test to call, which
 * makes slow, failed and late answers easy to stage. Each kind of request has one slot, so only
 * its latest callback can be answered.
 */
#pragma once

#include "progression/ILevelSessionBackend.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

// Records the calls and answers them when the test says so.
class FakeLevelSessionBackend : public ILevelSessionBackend {
public:
    struct Mistake {
        std::uint64_t session;
        std::uint32_t step;
        std::string error;
        std::int32_t time;
        // Lets a test compare recorded mistakes, or whole vectors of them, with expected values.
        friend bool operator==(const Mistake&, const Mistake&) = default;
    };
    std::vector<std::pair<ELevelType, std::int32_t>> created;
    std::function<void(std::optional<std::uint64_t>)> pendingCreate;
    std::vector<Mistake> mistakes;
    std::vector<LevelSessionReport> reports;
    std::function<void(std::optional<Rewards>)> pendingUpdate;
    std::function<void(std::optional<std::pair<std::int32_t, std::int32_t>>)> pendingNext;

    void CreateLevelSession(ELevelType type, std::int32_t id,
                            std::function<void(std::optional<std::uint64_t>)> done) override {
        created.emplace_back(type, id);
        pendingCreate = std::move(done);
    }
    // Takes no callback, so the record is all there is to check.
    void CreateMistake(std::uint64_t session, std::uint32_t step, const std::string& error,
                       std::int32_t time) override {
        mistakes.push_back({session, step, error, time});
    }
    void UpdateLevelSession(const LevelSessionReport& report,
                            std::function<void(std::optional<Rewards>)> done) override {
        reports.push_back(report);
        pendingUpdate = std::move(done);
    }
    // The flag is dropped and no call is logged: a filled pendingNext is the only trace of this
    // request.
    void
    GetNextLevel(bool,
                 std::function<void(std::optional<std::pair<std::int32_t, std::int32_t>>)> done) override {
        pendingNext = std::move(done);
    }
};

} // namespace Quillane
