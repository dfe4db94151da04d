#pragma once

#include "progression/ILevelSessionBackend.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Quillane {

// How a backend call failed, as the sequencer's log says it.
enum class ESequenceRequestFailure { None, NullRequest, Http, Network };

// The backend calls of the level sequencer, for the current profile with the account's credentials.
// Each completion runs once, on the main thread.
class ILevelSequenceBackend {
public:
    virtual ~ILevelSequenceBackend() = default;
    // The new sequence's id; nothing with a failure, or a success without a result.
    virtual void CreateLevelSequence(
        std::function<void(ESequenceRequestFailure failure, std::optional<std::uint64_t> id)> done) = 0;
    // The rewards the sequence brings.
    virtual void UpdateLevelSequence(
        std::uint64_t sequenceId, bool cancelled,
        std::function<void(ESequenceRequestFailure failure, ILevelSessionBackend::Rewards)> done) = 0;
};

} // namespace Quillane
