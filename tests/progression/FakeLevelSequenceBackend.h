/*
 * Each request is recorded and its callback kept instead of called, so the test decides when it
 * completes and with what result. There is one slot for each kind of request: a new one replaces a
 * callback not yet answered.
 */
#pragma once

#include "progression/ILevelSequenceBackend.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quillane {

// Records the sequencer's calls and answers them when the test says so.
class FakeLevelSequenceBackend final : public ILevelSequenceBackend {
public:
    struct Update {
        std::uint64_t sequence;
        bool cancelled;
    };
    int creations = 0;
    // Calling it does not empty it, so it holds the used callback until the next creation.
    std::function<void(ESequenceRequestFailure, std::optional<std::uint64_t>)> pendingCreate;
    std::vector<Update> updates;
    std::function<void(ESequenceRequestFailure, ILevelSessionBackend::Rewards)> pendingUpdate;

    void CreateLevelSequence(
        std::function<void(ESequenceRequestFailure, std::optional<std::uint64_t>)> done) override {
        ++creations;
        pendingCreate = std::move(done);
    }
    void UpdateLevelSequence(
        std::uint64_t sequenceId, bool cancelled,
        std::function<void(ESequenceRequestFailure, ILevelSessionBackend::Rewards)> done) override {
        updates.push_back({sequenceId, cancelled});
        pendingUpdate = std::move(done);
    }
};

} // namespace Quillane
