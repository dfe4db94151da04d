/*
 * Runs play from the choice of a level to the rewards for finishing it. Each handler establishes
 * who is asking, checks the body's values where it has limits to keep, then leaves the state
 * change to the store. Closing a session or a sequence also passes the store a callback that draws
 * rewards, and the CloseResult that comes back is turned into either a reward list or an HTTP
 * error. Times come from the server's clock, not from the request.
 */
#include "api/progress/PlayService.h"

#include "api/progress/ProgressLimits.h"
#include "domain/LevelScore.h"
#include "domain/NextLevelChooser.h"
#include "http/ApiError.h"

#include <algorithm>

namespace Quillane::Server {

namespace {

// Copies domain rewards field by field, in order; no rewards gives an empty list, which is still a
// successful close.
std::vector<QuillaneAPI::RewardInfo> ToWire(const std::vector<Reward>& rewards) {
    std::vector<QuillaneAPI::RewardInfo> wire;
    for (const Reward& reward : rewards)
        wire.push_back({reward.type, reward.id, reward.quantity});
    return wire;
}

// A replayed close is refused: what it granted was granted once, with the first close.
std::vector<QuillaneAPI::RewardInfo> GrantedOrThrow(const CloseResult& result, const char* notFound,
                                                    const char* closed) {
    switch (result.status) {
    case CloseStatus::Done:
        return ToWire(result.rewards);
    case CloseStatus::AlreadyClosed:
        throw ApiError(409, closed);
    case CloseStatus::NotFound:
        break;
    }
    // NotFound leaves the switch to end here, so the function throws on every path that does not
    // return rewards.
    throw ApiError(404, notFound);
}

// Negative durations are refused but long ones are only shortened: 7200 becomes 3600, while 95
// stays 95. A tablet left open therefore still gets its level closed.
int32_t BoundedSeconds(int32_t seconds) {
    if (seconds < 0) throw ApiError(400, "invalid_duration");
    return std::min(seconds, ProgressLimits::MAX_LEVEL_SECONDS);
}

} // namespace

QuillaneAPI::NextLevelResultBody PlayService::NextLevel(const QuillaneAPI::NextLevelGetBody& body,
                                                        const RequestContext& request) {
    _services.access.RequireProfile(request, body.profileId);
    // The choice is made from the catalog, the profile's stored progress and the client's
    // firstLevel value; nothing is written to the store here.
    Quillane::Server::NextLevel next = NextLevelChooser::Choose(
        _services.catalog, _services.store.Progress(body.profileId), body.firstLevel);
    QuillaneAPI::NextLevelResultBody result;
    result.type = next.type;
    result.index = next.index;
    return result;
}

QuillaneAPI::UlongIdBody PlayService::CreateLevelSession(const QuillaneAPI::LevelSessionBody& body,
                                                         const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    // The type is checked while it is still a plain integer, because the cast below would accept
    // any number as an ELevelType.
    if (!IsLevelType(body.levelType) || body.levelIndex < 0) throw ApiError(400, "invalid_level");
    const LevelKey level{static_cast<ELevelType>(body.levelType), body.levelIndex};
    // Only the levels the game ships; a server started without content cannot tell.
    if (!_services.catalog.IsEmpty() && !_services.catalog.HasLevel(level))
        throw ApiError(400, "invalid_level");
    QuillaneAPI::UlongIdBody result;
    // The window goes along with the current time so that the store can tell whether the level
    // still belongs to a sequence begun earlier.
    result.id = _services.store.CreateLevelSession(body.profileId, level, _services.server.clock.Now(),
                                                   ProgressLimits::SEQUENCE_WINDOW_SECONDS);
    return result;
}

QuillaneAPI::LevelSessionUpdateResultBody
PlayService::UpdateLevelSession(const QuillaneAPI::LevelSessionUpdateBody& body,
                                const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    // Both durations are bounded before the store is called, so a negative one throws while the
    // session is still open.
    LevelEnd end{body.cancelled, BoundedSeconds(body.duration), BoundedSeconds(body.durationScore),
                 body.allowRewards};
    // The store gets the scoring and the drawing as callbacks: the score needs the level type and
    // the mistakes, which this request body does not supply. The draw ignores its second argument,
    // since a level's rewards depend only on the pieces already unlocked.
    CloseResult closed = _services.store.EndLevelSession(
        body.profileId, body.sessionId, end, _services.server.clock.Now(),
        [](LevelKey level, int32_t mistakes, int32_t seconds) {
            return LevelScore::Compute(level.type, mistakes, seconds);
        },
        [this](const std::set<SkinPiece>& unlocked, int32_t) { return _draws.ForLevel(unlocked); },
        RewardCap{ProgressLimits::MAX_REWARDED_CLOSES_PER_HOUR});
    QuillaneAPI::LevelSessionUpdateResultBody result;
    result.rewards = GrantedOrThrow(closed, "session_not_found", "session_closed");
    return result;
}

QuillaneAPI::ErrorBody PlayService::CreateMistake(const QuillaneAPI::MistakeBody& body,
                                                  const RequestContext& request) {
    // A mistake is tied to an account and a session rather than to a profile, so the account id
    // from the sign-in is passed on for the store to match.
    uint32_t accountId = _services.server.auth.Require(body, request).id;
    // The description is measured in bytes: 512 are accepted, 513 are refused.
    if (body.description.size() > ProgressLimits::MAX_MISTAKE_BYTES || body.time < 0)
        throw ApiError(400, "invalid_request");
    switch (_services.store.AddMistake(accountId, body.sessionId, body.step, body.time, body.description,
                                       _services.server.clock.Now(),
                                       ProgressLimits::MAX_MISTAKES_PER_LEVEL)) {
    case MistakeStatus::Kept:
        return {};
    case MistakeStatus::SessionClosed:
        throw ApiError(409, "session_closed");
    case MistakeStatus::NotFound:
        break;
    }
    throw ApiError(404, "session_not_found");
}

QuillaneAPI::UlongIdBody PlayService::CreateLevelSequence(const QuillaneAPI::CreateLevelSequenceBody& body,
                                                          const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    QuillaneAPI::UlongIdBody result;
    result.id = _services.store.CreateLevelSequence(body.profileId, _services.server.clock.Now());
    return result;
}

QuillaneAPI::UpdateLevelSequenceResultBody
PlayService::UpdateLevelSequence(const QuillaneAPI::UpdateLevelSequenceBody& body,
                                 const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    // Unlike a single level, a sequence's draw also uses the number of finished levels. That
    // number comes from the store through the callback, so the client has no say in it.
    CloseResult closed = _services.store.CloseLevelSequence(
        body.profileId, body.sequenceId, body.cancelled, _services.server.clock.Now(),
        [this](const std::set<SkinPiece>& unlocked, int32_t finished) {
            return _draws.ForSequence(unlocked, finished);
        },
        RewardCap{ProgressLimits::MAX_REWARDED_CLOSES_PER_HOUR});
    QuillaneAPI::UpdateLevelSequenceResultBody result;
    result.rewards = GrantedOrThrow(closed, "sequence_not_found", "sequence_closed");
    return result;
}

} // namespace Quillane::Server
