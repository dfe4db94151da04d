#pragma once

#include "progression/ILevelSequenceBackend.h"

namespace Quillane {

// The sequencer's calls through the backend client, for the account's current profile.
class WebLevelSequenceBackend final : public ILevelSequenceBackend {
public:
    void CreateLevelSequence(
        std::function<void(ESequenceRequestFailure, std::optional<std::uint64_t>)> done) override;
    void UpdateLevelSequence(
        std::uint64_t sequenceId, bool cancelled,
        std::function<void(ESequenceRequestFailure, ILevelSessionBackend::Rewards)> done) override;
};

} // namespace Quillane
