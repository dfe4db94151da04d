/*
 * Handles creating and dressing profiles, opening and updating their sessions, and reading back
 * progress and statistics. Requests are authenticated first, and those naming an existing profile
 * must also come from its owner. Input is then checked in full before the store is asked to write,
 * so a refused request changes nothing. ProfilesOf stands apart: it takes an account id directly
 * and makes no access check, leaving that to its caller.
 */
#include "api/progress/ProfileService.h"

#include "api/progress/ProgressLimits.h"
#include "http/ApiError.h"

#include <algorithm>
#include <limits>

namespace Quillane::Server {

namespace {

// A first name: not blank, short, without control characters.
bool IsValidName(const std::string& name) {
    // Counts bytes, not letters, so a name in UTF-8 with accented letters reaches the limit sooner
    // than its length on screen suggests.
    if (name.size() > ProgressLimits::MAX_NAME_BYTES) return false;
    // Where char is signed, the bytes of accented letters are negative and would count as below
    // 0x20; the cast keeps such names acceptable.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    // An empty name and one made only of spaces both give npos here and are refused.
    return name.find_first_not_of(' ') != std::string::npos;
}

// Throws at the first bad item and returns quietly when all pass; an empty list passes.
void CheckCustomizations(const std::vector<QuillaneAPI::CustomizationItem>& items,
                         const std::set<SkinPiece>& unlocked) {
    std::set<int32_t> targets;
    for (const auto& item : items) {
        SkinPiece piece{item.set, item.target};
        // Inserting into the set fails when the target was already seen, so two items for the same
        // target are refused even if each is valid by itself.
        if (!CustomizationId::IsValid(piece) || !targets.insert(item.target).second)
            throw ApiError(400, "invalid_customization");
        // Default pieces can be worn without being in the unlocked set; others must have been
        // unlocked by this profile.
        if (!CustomizationId::IsDefault(piece) && !unlocked.contains(piece))
            throw ApiError(403, "customization_locked");
    }
}

} // namespace

QuillaneAPI::UintIdBody ProfileService::CreateProfile(const QuillaneAPI::ProfileAndLoginBody& body,
                                                      const RequestContext& request) {
    // There is no profile to check ownership of yet, so only the account is authenticated, from
    // the credentials in the body.
    uint32_t accountId =
        _services.server.auth.Require(body.login, body.password, body.connectionKey, request).id;
    if (!IsValidName(body.name)) throw ApiError(400, "invalid_name");
    if (body.age < ProgressLimits::MIN_AGE || body.age > ProgressLimits::MAX_AGE)
        throw ApiError(400, "invalid_age");
    if (body.baseMetaLevel < 0 || body.baseMetaLevel > ProgressLimits::MAX_META_LEVEL)
        throw ApiError(400, "invalid_meta_level");
    if (body.avatar < 0 || body.avatar > ProgressLimits::MAX_AVATAR) throw ApiError(400, "invalid_avatar");
    // The zero stands in the id field because the real id is the one the store returns. The store
    // also receives the limit on profiles and answers with an empty result when the account may
    // have no more.
    auto id =
        _services.store.CreateProfile(accountId, {0, body.name, body.age, body.baseMetaLevel, body.avatar},
                                      _services.server.clock.Now(), ProgressLimits::MAX_PROFILES);
    if (!id) throw ApiError(409, "too_many_profiles");
    QuillaneAPI::UintIdBody result;
    result.id = *id;
    return result;
}

QuillaneAPI::ErrorBody ProfileService::UpdateProfile(const QuillaneAPI::UpdateProfileBody& body,
                                                     const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    // The avatar is unsigned in this body, so a lower bound is not needed, and the limit is cast
    // to compare like with like.
    if (body.avatar > static_cast<uint32_t>(ProgressLimits::MAX_AVATAR))
        throw ApiError(400, "invalid_avatar");
    // Must come before SetLook, which is given the pieces without any further check here.
    CheckCustomizations(body.customizations, _services.store.UnlockedPieces(body.profileId));
    std::vector<WornPiece> worn;
    for (const auto& item : body.customizations)
        worn.push_back({item.target, item.set});
    _services.store.SetLook(body.profileId, worn, body.avatar);
    return {};
}

QuillaneAPI::UlongIdBody
ProfileService::CreateProfileSession(const QuillaneAPI::ProfileSessionCreateBody& body,
                                     const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    if (body.deviceUuid.size() > ProgressLimits::MAX_DEVICE_UUID_BYTES)
        throw ApiError(400, "invalid_request");
    QuillaneAPI::UlongIdBody result;
    result.id =
        _services.store.CreateProfileSession(body.profileId, body.deviceUuid, _services.server.clock.Now());
    return result;
}

QuillaneAPI::ErrorBody ProfileService::UpdateProfileSession(const QuillaneAPI::ProfileSessionUpdateBody& body,
                                                            const RequestContext& request) {
    _services.access.RequireProfile(body, request, body.profileId);
    // The closed flag decides whether this update ends the session; a session that had already
    // ended gives 409, an unknown one 404.
    switch (_services.store.UpdateProfileSession(body.profileId, body.sessionId, body.closed,
                                                 _services.server.clock.Now())) {
    case CloseStatus::Done:
        return {};
    case CloseStatus::AlreadyClosed:
        throw ApiError(409, "session_closed");
    case CloseStatus::NotFound:
        break;
    }
    throw ApiError(404, "session_not_found");
}

QuillaneAPI::ProfileProgressResultBody
ProfileService::ProfileProgress(const QuillaneAPI::ProfileProgressGetBody& body,
                                const RequestContext& request) {
    _services.access.RequireProfile(request, body.profileId);
    QuillaneAPI::ProfileProgressResultBody result;
    result.lastSessionDuration = _services.store.LastProfileSessionDuration(body.profileId);
    // Each level type gets its slot up front, so the index in the list is the type and a type not
    // yet played stays as an empty entry.
    result.progress.resize(LEVEL_TYPE_COUNT);
    // Results with a type outside the known range are skipped, since they would index past the
    // slots made above.
    for (const auto& [level, played] : _services.store.Progress(body.profileId).results)
        if (IsLevelType(ToInt(level.type)))
            result.progress[ToInt(level.type)].levels.push_back(
                {played.totalSeconds, level.id, played.bestScore});
    return result;
}

QuillaneAPI::ProfileStatsResultBody ProfileService::ProfileStats(const QuillaneAPI::ProfileStatsGetBody& body,
                                                                 const RequestContext& request) {
    _services.access.RequireProfile(request, body.profileId);
    ReadAloneStats stats = _services.store.ReadAloneStatsOf(body.profileId);
    QuillaneAPI::ProfileStatsResultBody result;
    result.readAloneSessions = stats.sessions;
    // Never read alone: as long ago as the wire can say.
    int64_t since = stats.sessions == 0
                        ? std::numeric_limits<int32_t>::max()
                        : std::max<int64_t>(0, _services.server.clock.Now() - stats.lastEndedAt);
    // The wire field is 32 bits wide, so the difference is worked out in 64 bits and then capped:
    // 3000000000 seconds becomes 2147483647. An end time later than the clock has already been
    // raised to 0.
    result.readAloneLastSessionDiff =
        static_cast<int32_t>(std::min<int64_t>(since, std::numeric_limits<int32_t>::max()));
    return result;
}

std::vector<QuillaneAPI::ProfileBody> ProfileService::ProfilesOf(std::uint32_t accountId) {
    std::vector<QuillaneAPI::ProfileBody> profiles;
    for (const ProfileRecord& profile : _services.store.ProfilesOf(accountId))
        profiles.push_back({profile.id, profile.name, profile.age, profile.baseMetaLevel, profile.avatar});
    return profiles;
}

} // namespace Quillane::Server
