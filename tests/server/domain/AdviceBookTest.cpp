/*
 * Checks the choice of French advice for a family from its children's profiles and a given current
 * time. The wording is matched by short fragments, so texts may be edited as long as each
 * situation keeps its key phrase. The time is a fixed constant, which makes the day-dependent
 * texts repeatable.
 */
#include "domain/AdviceBook.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace {

constexpr int64_t DAY = DashboardSummary::DAY_SECONDS;
constexpr int64_t NOW = 1798000000;

// Play time is in seconds: the default 600 is ten minutes a day, while the case of a child who
// plays a lot passes 45 * 60 = 2700.
DashboardProfile Child(int32_t macro, int64_t lastPlayed, int32_t daily = 600) {
    DashboardProfile profile;
    profile.currentMacroLevel = macro;
    profile.lastPlayed = lastPlayed;
    profile.averageDailyPlayTime = daily;
    return profile;
}

TEST(AdviceBook, FitsTheFamilySituation) {
    // Several cases also fix which rule wins: one heavy player among two children outweighs the
    // level advice, and of levels 3 and 1 the lower one decides.
    struct Case {
        const char* what;
        std::vector<DashboardProfile> profiles;
        const char* contains;
    } cases[] = {
        {"no child yet", {}, "Créez le profil"},
        {"nothing played", {Child(0, 0)}, "premières parties"},
        {"a long pause", {Child(1, NOW - 9 * DAY)}, "quelques jours"},
        {"one child plays a lot", {Child(1, NOW - DAY), Child(2, NOW, 45 * 60)}, "pause"},
        {"letters", {Child(0, NOW - DAY)}, "découvre les lettres"},
        {"the child furthest behind decides", {Child(3, NOW), Child(1, NOW - DAY)}, "syllabes"},
        {"first texts", {Child(2, NOW)}, "premières phrases"},
        {"fluency", {Child(3, NOW)}, "de plus en plus facilement"},
    };
    for (const auto& c : cases) {
        Advice advice = AdviceBook::Choose(c.profiles, NOW);
        EXPECT_NE(advice.advice.find(c.contains), std::string::npos) << c.what << ": " << advice.advice;
        EXPECT_FALSE(advice.bottomLeftTitle.empty());
        EXPECT_FALSE(advice.bottomLeftText.empty());
    }
}

TEST(AdviceBook, UsesFrenchSpacingBeforeHighPunctuation) {
    for (int day = 0; day < 10; ++day) {
        for (int32_t macro = 0; macro < 4; ++macro) {
            // The last play moves along with the current time, so no long pause builds up and the
            // macro level keeps its effect on each of the ten days.
            Advice advice = AdviceBook::Choose({Child(macro, NOW + day * DAY)}, NOW + day * DAY);
            for (const std::string& text :
                 {advice.advice, advice.resource, advice.bottomLeftText, advice.bottomLeftTitle})
                for (const char* mark : {" ?", " !", " :", " ;", "« ", " »", "'"})
                    EXPECT_EQ(text.find(mark), std::string::npos) << "«" << mark << "» in " << text;
        }
    }
}

TEST(AdviceBook, TheCornerFactChangesFromDayToDay) {
    std::set<std::string> facts;
    // The set drops repeats, so five entries mean that five days in a row gave five different
    // facts, even with no profile.
    for (int day = 0; day < 5; ++day)
        facts.insert(AdviceBook::Choose({}, NOW + day * DAY).bottomLeftText);
    EXPECT_EQ(facts.size(), 5u);
}

} // namespace
