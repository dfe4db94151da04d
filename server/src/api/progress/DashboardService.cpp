/*
 * Builds the dashboard answers from what the store holds about each profile of the signed-in
 * account. Summaries loads progress and history and has DashboardSummary condense them; one action
 * then translates the summaries to wire form, while the other hands them to AdviceBook to choose a
 * single advice. Nothing is cached or written, so each request reads everything anew.
 */
#include "api/progress/DashboardService.h"

#include "domain/AdviceBook.h"
#include "http/ApiError.h"

namespace Quillane::Server {

namespace {

// The values are positional and must follow the member order of APILevel.
QuillaneAPI::APILevel ToWire(const DashboardLevel& level) {
    return {ToInt(level.level.type), level.level.id, level.score, level.date};
}

// Copies field by field between the domain and wire types, so a new member of the summary reaches
// the client only when it is added here.
QuillaneAPI::APIProfile ToWire(const DashboardProfile& summary) {
    QuillaneAPI::APIProfile profile;
    profile.id = static_cast<int32_t>(summary.id);
    profile.currentMacroLevel = summary.currentMacroLevel;
    profile.currentPhonemesGroup = summary.currentPhonemesGroup;
    profile.favoriteReadAlone = summary.favoriteReadAlone;
    profile.favoriteActivity = summary.favoriteActivity;
    profile.averageDailyPlayTime = summary.averageDailyPlayTime;
    profile.dailyPlayTime = summary.dailyPlayTime;
    for (const DashboardLevel& level : summary.levels)
        profile.levels.push_back(ToWire(level));
    for (const auto& group : summary.phonemesGroups) {
        // An entry is made for each group even if it has no levels, which keeps a group's position
        // in the list the same on both sides.
        auto& levels = profile.phonemesGroups.emplace_back().levels;
        for (const DashboardLevel& level : group)
            levels.push_back(ToWire(level));
    }
    return profile;
}

} // namespace

std::vector<DashboardProfile> DashboardService::Summaries(uint32_t accountId) {
    std::vector<DashboardProfile> summaries;
    // Read once, so all the children are summed up as of the same moment.
    int64_t now = _services.server.clock.Now();
    // An account without profiles gives an empty list; otherwise each profile costs two further
    // store reads.
    for (const ProfileRecord& profile : _services.store.ProfilesOf(accountId))
        summaries.push_back(DashboardSummary::Summarize(_services.catalog, profile.id,
                                                        _services.store.Progress(profile.id),
                                                        _services.store.History(profile.id), now));
    return summaries;
}

QuillaneAPI::AccountProfilesProgressResultBody
DashboardService::AccountProfilesProgress(const QuillaneAPI::AccountProfilesProgressGetBody& body,
                                          const RequestContext& request) {
    uint32_t accountId = _services.server.auth.RequireBearer(request).id;
    // The account in the body must be the one that signed in; it is compared, and the key's own id
    // is what the store is asked with.
    if (body.accountId != accountId) throw ApiError(403, "forbidden");
    QuillaneAPI::AccountProfilesProgressResultBody result;
    for (const DashboardProfile& summary : Summaries(accountId))
        result.profiles.push_back(ToWire(summary));
    return result;
}

QuillaneAPI::GetAdvicesResultBody DashboardService::GetAdvices(const QuillaneAPI::EmptyBody&,
                                                               const RequestContext& request) {
    uint32_t accountId = _services.server.auth.RequireBearer(request).id;
    // The request names no account, so the key alone decides whose children are weighed.
    Advice advice = AdviceBook::Choose(Summaries(accountId), _services.server.clock.Now());
    QuillaneAPI::GetAdvicesResultBody result;
    result.advice = advice.advice;
    result.resource = advice.resource;
    result.resourceLink = advice.resourceLink;
    result.bottomLeftTitle = advice.bottomLeftTitle;
    result.bottomLeftText = advice.bottomLeftText;
    return result;
}

} // namespace Quillane::Server
