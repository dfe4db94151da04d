/*
 * Checks how a child's place in the method follows from their results. A passed level counts
 * towards its group, a mastered group moves the child on, and the group's position gives one of
 * four learning steps. The tests climb in that order, each using small catalogs built in place.
 */
#include "domain/MethodPosition.h"

#include "TestCatalog.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace {

TEST(MethodPosition, ALevelIsPassedByMasteryOrByPractice) {
    struct Case {
        std::optional<LevelResult> result;
        bool passed;
    } cases[] = {
        {std::nullopt, false},    {Scored(0.69f), false},  {Scored(0.7f), true},
        {Scored(0.5f, 2), false}, {Scored(0.5f, 3), true}, // tried three times without doing badly
        {Scored(0.2f, 9), false},                          // still struggling: stays open
    };
    // IsPassed takes a pointer, null for a level never played; the -1 in the message marks that
    // case.
    for (const auto& c : cases)
        EXPECT_EQ(MethodPosition::IsPassed(c.result ? &*c.result : nullptr), c.passed)
            << (c.result ? c.result->bestScore : -1.0f);
}

TEST(MethodPosition, AGroupNeedsHalfOfTheLevelsOfEachScoredType) {
    ContentCatalog catalog = MakeCatalog({{Alp(1), Alp(2), Alp(3), Mem(1), Loud(1)}});
    // Refers into the catalog, which must therefore outlive it.
    const PhonemesGroup& group = catalog.Groups()[0];
    // Half is needed for each type separately: two of the three letters levels and the single
    // memory level. The last case fails because one letters level of three is below half, whatever
    // else is passed.
    struct Case {
        std::vector<LevelKey> mastered;
        bool groupMastered;
    } cases[] = {
        {{}, false},
        {{Alp(1)}, false},                // 1 of 3 letters levels
        {{Alp(1), Alp(3)}, false},        // letters passed, memory not
        {{Alp(1), Alp(3), Mem(1)}, true}, // stories read aloud hold nothing back
        {{Alp(2), Mem(1), Loud(1)}, false},
    };
    for (const auto& c : cases) {
        // Made anew for each case so that no result carries over.
        ProfileProgress progress;
        for (const LevelKey& level : c.mastered)
            progress.results[level] = Scored(0.9f);
        EXPECT_EQ(MethodPosition::IsGroupMastered(group, progress), c.groupMastered) << c.mastered.size();
    }
}

TEST(MethodPosition, LearningStepsCutTheGroupsInFour) {
    // The expected steps match group * 4 / groupCount in whole numbers, capped at 3: of 12 groups,
    // group 2 gives 8 / 12 = 0 and group 3 gives 12 / 12 = 1. Group 40 is past the end and stays
    // at 3; a count of zero gives 0 and must not divide.
    struct Case {
        size_t groupCount;
        size_t group;
        int32_t macro;
    } cases[] = {{12, 0, 0},  {12, 2, 0}, {12, 3, 1}, {12, 6, 2}, {12, 11, 3},
                 {12, 40, 3}, {4, 0, 0},  {4, 3, 3},  {1, 0, 0},  {0, 5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MethodPosition::MacroLevelOfGroup(c.group, c.groupCount), c.macro)
            << c.groupCount << "/" << c.group;
    // The way back, from step to first group: step 3 of 12 groups starts at 3 * 12 / 4 = 9. Steps
    // outside 0 to 3 are clamped first, so -4 starts at 0 and 9 starts at 9.
    struct Start {
        int32_t baseMetaLevel;
        size_t groupCount;
        size_t group;
    } starts[] = {{0, 12, 0},  {1, 12, 3}, {2, 12, 6}, {3, 12, 9},
                  {-4, 12, 0}, {9, 12, 9}, {2, 1, 0},  {2, 0, 0}};
    for (const auto& s : starts) {
        EXPECT_EQ(MethodPosition::StartGroup(s.baseMetaLevel, s.groupCount), s.group) << s.baseMetaLevel;
        // With fewer than four groups some steps have no group of their own: step 2 of a single
        // group starts at group 0, which maps back to step 0.
        if (s.groupCount >= 4) {
            // A profile starts at the first group of its step.
            EXPECT_EQ(MethodPosition::MacroLevelOfGroup(s.group, s.groupCount),
                      std::clamp(s.baseMetaLevel, 0, 3));
        }
    }
}

TEST(MethodPosition, CurrentGroupStartsAtTheProfileStepAndSkipsMasteredGroups) {
    // Four groups of one level each, so passing a level masters its group, and group and step
    // numbers coincide.
    ContentCatalog catalog = MakeCatalog({{Alp(1)}, {Alp(2)}, {Alp(3)}, {Alp(4)}});
    struct Case {
        int32_t baseMetaLevel;
        std::vector<LevelKey> mastered;
        size_t current;
        int32_t macro;
    } cases[] = {
        {0, {}, 0, 0},
        {0, {Alp(1)}, 1, 1},
        {0, {Alp(2)}, 0, 0},                         // a later group mastered does not skip an earlier one
        {2, {}, 2, 2},                               // an older child starts further
        {0, {Alp(1), Alp(2), Alp(3), Alp(4)}, 4, 3}, // the whole method
    };
    for (const auto& c : cases) {
        ProfileProgress progress{c.baseMetaLevel, {}, std::nullopt};
        for (const LevelKey& level : c.mastered)
            progress.results[level] = Scored(1.0f);
        EXPECT_EQ(MethodPosition::CurrentGroup(catalog, progress), c.current);
        // Once everything is mastered the current group is 4, one past the last index, so the
        // reported one is held at 3.
        EXPECT_EQ(MethodPosition::ReportedGroup(catalog, progress),
                  static_cast<int32_t>(std::min<size_t>(c.current, 3)));
        EXPECT_EQ(MethodPosition::CurrentMacroLevel(catalog, progress), c.macro);
    }
}

} // namespace
