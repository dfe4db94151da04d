/*
 * Declares the handlers for playing levels, alone or in a sequence. A create call returns an id,
 * and the matching update call must send that id back to end the session or sequence; mistakes are
 * reported against a session id in between. Handlers return a result body or throw an ApiError.
 */
#pragma once

#include "api/progress/ProgressServices.h"
#include "api/progress/RewardDraws.h"
#include "wire/IdBodies.h"
#include "wire/LevelSessionBodies.h"

namespace Quillane::Server {

// The play itself: the next level, level sessions and their mistakes, sequences and their rewards.
class PlayService {
public:
    // ProgressServices is copied, but it holds only references, so the objects behind them must
    // outlive this service.
    explicit PlayService(ProgressServices services) : _services(services) {}

    QuillaneAPI::NextLevelResultBody NextLevel(const QuillaneAPI::NextLevelGetBody& body,
                                               const RequestContext& request);
    QuillaneAPI::UlongIdBody CreateLevelSession(const QuillaneAPI::LevelSessionBody& body,
                                                const RequestContext& request);
    QuillaneAPI::LevelSessionUpdateResultBody
    UpdateLevelSession(const QuillaneAPI::LevelSessionUpdateBody& body, const RequestContext& request);
    QuillaneAPI::ErrorBody CreateMistake(const QuillaneAPI::MistakeBody& body, const RequestContext& request);
    QuillaneAPI::UlongIdBody CreateLevelSequence(const QuillaneAPI::CreateLevelSequenceBody& body,
                                                 const RequestContext& request);
    QuillaneAPI::UpdateLevelSequenceResultBody
    UpdateLevelSequence(const QuillaneAPI::UpdateLevelSequenceBody& body, const RequestContext& request);

private:
    ProgressServices _services;
    // Shared by level and sequence closes; its mutex makes this service impossible to copy.
    RewardDraws _draws;
};

} // namespace Quillane::Server
