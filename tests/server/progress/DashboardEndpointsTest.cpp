/*
 * Plays levels through the API, then checks what a parent gets to see: the progress of each child
 * of the account and the written advice. The children are compared by position, in the order in
 * which they were created.
 */
#include "ProgressServerTest.h"

#include "wire/DashboardBodies.h"
#include "wire/EmptyBody.h"

using namespace QuillaneAPI;
using namespace Quillane::Testing;

namespace {

class DashboardEndpoints : public ProgressServerTest {};

TEST_F(DashboardEndpoints, ListsEveryChildWithItsPlaceInTheMethodAndItsLastLevels) {
    Family family = NewFamily(_api);
    auto second = _api.Post<UintIdBody>("/api/createProfile.php", NewChild(family, "Tom", 6, 1));
    // Type 5 is played twice and type 0 once, which makes 5 the favorite activity and its index 7
    // the favorite text.
    for (auto [type, index] : {std::pair{0, 1}, std::pair{5, 7}, std::pair{5, 7}})
        EndLevel(_api, family, StartLevel(_api, family, type, index), {false, 60});

    AccountProfilesProgressGetBody body;
    body.accountId = family.accountId;
    auto answer =
        _api.Post<AccountProfilesProgressResultBody>("/api/accountProfilesProgress.php", body, family.key);
    ASSERT_EQ(answer.status, 200) << answer.result.error;
    ASSERT_EQ(answer.result.profiles.size(), 2u);
    const APIProfile& lea = answer.result.profiles[0];
    EXPECT_EQ(lea.id, static_cast<int32_t>(family.profileId));
    EXPECT_EQ(lea.favoriteActivity, 5);
    EXPECT_EQ(lea.favoriteReadAlone, 7);
    // Each end claims a minute, but the server counts only the time it saw the levels last.
    EXPECT_LT(lea.averageDailyPlayTime, 10);
    // The list of last levels keeps both plays of the same text, three entries in all, while the
    // group below shows that text once.
    ASSERT_EQ(lea.levels.size(), 3u);
    EXPECT_EQ(lea.levels[0].date.size(), 10u); // dd/mm/yyyy
    EXPECT_EQ(lea.phonemesGroups.size(), 4u);
    ASSERT_EQ(lea.phonemesGroups[3].levels.size(), 1u) << "the text belongs to the fourth group";
    EXPECT_EQ(lea.phonemesGroups[3].levels[0].index, 7);

    // Tom has played nothing, so his place comes from his profile alone.
    const APIProfile& tom = answer.result.profiles[1];
    EXPECT_EQ(tom.id, static_cast<int32_t>(second.result.id));
    EXPECT_EQ(tom.currentMacroLevel, 1);
    EXPECT_EQ(tom.currentPhonemesGroup, 1);
    EXPECT_TRUE(tom.levels.empty());
}

TEST_F(DashboardEndpoints, AdviceIsWrittenForParents) {
    Family family = NewFamily(_api);
    // The family has not played yet, so the advice is the one about first games.
    auto answer = _api.Post<GetAdvicesResultBody>("/api/getAdvices.php", EmptyBody{}, family.key);
    ASSERT_EQ(answer.status, 200);
    EXPECT_NE(answer.result.advice.find("premières parties"), std::string::npos) << answer.result.advice;
    EXPECT_FALSE(answer.result.bottomLeftTitle.empty());
    EXPECT_FALSE(answer.result.bottomLeftText.empty());
}

} // namespace
