// The hub street: which houses stand in which order for which child, the house a visit starts at, the
// copies beside the street and the street that never ends.

#include "HubFixture.h"

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/HouseLevels.h"
#include "progression/SkateEnterButton.h"

#include <cmath>
#include <optional>

namespace Quillane {
namespace {

using StreetTest = HubFixture;

// The order for a child at base level 0, and for no child at all. The shorter lists for guests and
// for a child of four keep this order and leave houses out.
const std::vector<std::string> Beginner = {
    "AlphabeticPrinciple", "WritingLetters", "Memory",   "Paint", "Decodage",
    "ReadAloud",           "Hangman",        "ReadAlone"};

// All cases run in one test on the same settings, account and static door memory, so the loop puts
// each of them back before it enters the hub.
TEST_F(StreetTest, TheHousesStandInTheOrderOfTheChildAndTheVisitStartsWhereItShould) {
    struct Case {
        const char* what;
        enum { Nobody, Guest, Child } who;
        int age, baseMetaLevel;
        std::map<std::string, int> settings;
        // With no value the remembered door is cleared, as if no house had been entered before.
        std::optional<ELevelType> lastEntered; // a level menu door used on the last visit
        std::vector<std::string> shown;
        std::string start;
        // Whether the start house plays its "Appear" animation, which here happens only for a
        // guest's newly unlocked house.
        bool appears;
    };
    // Unless something else decides, the visit starts at the second house of the list:
    // WritingLetters for a beginner, Hangman for a confirmed reader, ReadAloud for an advanced
    // one. A remembered menu door or a guest's new unlock takes its place. A played flag adds a
    // house to a guest's street at its usual place, so flag 3 puts Memory between WritingLetters
    // and Paint.
    const std::vector<Case> cases = {
        {"no child", Case::Nobody, 0, 0, {}, {}, Beginner, "WritingLetters", false},
        {"a beginner", Case::Child, 6, 0, {}, {}, Beginner, "WritingLetters", false},
        {"a confirmed reader",
         Case::Child,
         6,
         1,
         {},
         {},
         {"Decodage", "Hangman", "Memory", "ReadAloud", "AlphabeticPrinciple", "WritingLetters", "Paint",
          "ReadAlone"},
         "Hangman",
         false},
        {"an advanced reader",
         Case::Child,
         7,
         2,
         {},
         {},
         {"ReadAlone", "ReadAloud", "Hangman", "Decodage", "Paint", "Memory", "WritingLetters",
          "AlphabeticPrinciple"},
         "ReadAloud",
         false},
        {"a child of four",
         Case::Child,
         4,
         0,
         {},
         {},
         {"AlphabeticPrinciple", "WritingLetters", "Memory", "Paint", "Decodage", "ReadAloud"},
         "WritingLetters",
         false},
        {"a child of five", Case::Child, 5, 0, {}, {}, Beginner, "WritingLetters", false},
        {"a new guest",
         Case::Guest,
         0,
         0,
         {},
         {},
         {"AlphabeticPrinciple", "WritingLetters", "Paint", "ReadAloud"},
         "WritingLetters",
         false},
        {"a guest back from a first dictation",
         Case::Guest,
         0,
         0,
         {{"LevelType_2_played", 1}, {"LastUnlockedLevelType", 2}},
         {},
         {"AlphabeticPrinciple", "WritingLetters", "Paint", "ReadAloud", "Hangman"},
         "Hangman",
         true},
        {"a guest who played memory on an earlier visit",
         Case::Guest,
         0,
         0,
         {{"LevelType_3_played", 1}},
         {},
         {"AlphabeticPrinciple", "WritingLetters", "Memory", "Paint", "ReadAloud"},
         "WritingLetters",
         false},
        {"a child back from the memory house",
         Case::Child,
         6,
         0,
         {},
         ELevelType::Memory,
         Beginner,
         "Memory",
         false},
        {"a child whose first activity is no reveal",
         Case::Child,
         6,
         0,
         {{"LastUnlockedLevelType", 3}},
         {},
         Beginner,
         "WritingLetters",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes first because the navigator, the flag and the child or guest set below
        // belong to the account of this case.
        Account::Reset();
        Account::Singleton().SetNavigator(navigator);
        Account::Singleton().CanLoadHub = false;
        if (c.who == Case::Guest) Guest();
        if (c.who == Case::Child) Child(c.age, c.baseMetaLevel);
        // Played flags of an earlier case would add houses to a later guest's street. They are
        // cleared before the case's own settings are written, or those would be lost.
        for (int type = 0; type < 8; ++type)
            SettingsStore::Main().SetInt("LevelType_" + std::to_string(type) + "_played", 0);
        for (const auto& [key, value] : c.settings)
            SettingsStore::Main().SetInt(key, value);
        // This is static and outlives a visit, so the memory case would otherwise choose the start
        // house of the case after it.
        SkateHousesRepeater::s_lastEnterButtonTarget.reset();
        if (c.lastEntered) {
            SkateHousesRepeater::s_lastEnterButtonTarget = ETarget::MenuLevel;
            SkateHousesRepeater::s_lastEnterButtonLevelType = *c.lastEntered;
        }
        Enter();

        std::vector<std::string> names;
        for (const SkateHouse* house : ShownHouses())
            names.push_back(NameOf(*house));
        EXPECT_EQ(names, c.shown);
        // The street is as long as its shown houses, so a hidden house leaves no gap: four houses
        // make a width of 4 * Spacing.
        const float width = Spacing * static_cast<float>(c.shown.size());
        EXPECT_FLOAT_EQ(Street().width(), width);
        const auto houses = ShownHouses();
        for (std::size_t i = 0; i < houses.size(); ++i) {
            // The first house stands on the left end, not half a house in. With eight houses they
            // run from -4 to +3 spacings, and the right copy of the first one comes next at +4, so
            // the rhythm holds across the seam.
            const float x = -width / 2 + Spacing * static_cast<float>(i);
            EXPECT_NEAR(houses[i]->transform().localPosition().x, x, 1e-3) << NameOf(*houses[i]);
            // Its two copies stand one street away on either side, and its door shows with theirs.
            const SkateEnterButton* door = houses[i]->Door();
            ASSERT_NE(door, nullptr);
            // The three are the house's own door and the doors of its two copies, which is why one
            // of the places below is 0.
            ASSERT_EQ(door->Clones.size(), 3u);
            std::vector<float> places;
            for (const auto& clone : door->Clones) {
                ASSERT_TRUE(clone);
                EXPECT_TRUE(clone->gameObject().activeInHierarchy());
                // Measured from the house's own place, so that the same three distances hold for
                // each house.
                places.push_back(clone->transform().parent()->localPosition().x - x);
            }
            // Sorting keeps the test free of the order in which the copies were made.
            std::sort(places.begin(), places.end());
            EXPECT_NEAR(places[0], -width, 1e-3);
            EXPECT_NEAR(places[1], 0, 1e-3);
            EXPECT_NEAR(places[2], width, 1e-3);
        }
        // The skater rolls to a quarter of a house past the start house's door.
        EXPECT_NEAR(Skater().autoMoveTargetXPos, House(c.start).transform().position().x + Spacing / 4, 1e-3);
        // The unlock is used up by the visit, even for a child, to whom it reveals nothing. This
        // also keeps it from reaching the next case.
        EXPECT_EQ(SettingsStore::Main().GetInt("LastUnlockedLevelType", -1), -1);
        // The animator gets a few frames to enter its state before it is asked.
        Run(0.1);
        const Animator* animator = House(c.start).m_animator.get();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->IsInState("Appear"), c.appears);
    }
}

TEST_F(StreetTest, AHouseWithoutLevelsIsLockedAndTinted) {
    Enter();
    int locked = 0;
    for (const SkateHouse* house : ShownHouses()) {
        locked += house->Door()->m_locked ? 1 : 0;
        // The lock must agree with the level list both ways: a house with levels that is locked
        // fails as much as an empty one that is open.
        EXPECT_EQ(house->Door()->m_locked, HouseLevels(house->m_levelType).empty()) << NameOf(*house);
        const SkateEnterButton* door = house->Door();
        const Color tint = house->m_fallBody->color();
        if (door->m_locked)
            EXPECT_EQ(tint, house->m_lockedColor) << NameOf(*house);
        else
            EXPECT_EQ(tint, Color::White) << NameOf(*house);
    }
    // At least one of the eight houses has to be open. Otherwise the check of the white tint would
    // never run and the test would still pass.
    EXPECT_LT(locked, 8);
}

TEST_F(StreetTest, OnlyTheDoorsNearTheSkaterShowAndTakeTaps) {
    Child(6);
    Enter(5); // the skater has rolled to its place in front of the letter-tracing house
    for (const SkateHouse* house : ShownHouses()) {
        // Near means less than 4 units between the house and the skater, on either side.
        const bool near = std::abs(house->transform().position().x - SkaterX()) < 4;
        // This pins down where the skater stands. Without it the two checks below could agree
        // while no door was near at all.
        EXPECT_EQ(NameOf(*house) == "WritingLetters", near);
        EXPECT_EQ(house->Door()->IsNear(), near) << NameOf(*house);
        EXPECT_EQ(house->transform().Find("Marker")->gameObject().activeSelf(), near) << NameOf(*house);
    }
}

TEST_F(StreetTest, TheStreetNeverEndsWhicheverWayTheSkaterRolls) {
    // Each side starts from a new visit, so the left run does not begin where the right one ended.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "right" : "left");
        Enter(0.5);
        const float width = Street().width();
        const float startStreet = Street().transform().position().x;
        platform->Press(Canvas(side * 560, 60)); // over the street, away from the buttons
        // The distance is added up frame by frame, and the skater's own position is never brought
        // back: it is the street that moves to stay under it.
        float rolled = 0, lastX = SkaterX();
        // This is thirty seconds at sixty frames a second. At the top speed of 5 units a second
        // that is up to 150 units.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            platform->Step();
            rolled += std::abs(SkaterX() - lastX);
            lastX = SkaterX();
            // Never past either end: there is always a street under the skater.
            const float centre = Street().transform().position().x;
            // The slack allows for the frame in which the skater crosses an end before the street
            // follows. One frame at 5 units a second is about 0.08 units.
            ASSERT_LE(std::abs(SkaterX() - centre), width / 2 + 0.2f) << "frame " << frame;
        }
        platform->Release();
        Run(1);
        EXPECT_GT(rolled, 1.2f * width); // more than a whole street
        const float moved = Street().transform().position().x - startStreet;
        // The street may only shift by whole widths. Each house then lands exactly where its copy
        // stood, which is what hides the jump.
        EXPECT_NEAR(std::fmod(std::abs(moved), width), 0, 1e-2);
        // Multiplying by the side makes the shift positive both ways, so a street that moved
        // against the skater fails here.
        EXPECT_GE(side * moved, width);
        // Whichever house the skater is in front of, a house (or a copy) is there.
        float nearest = 1e9f;
        for (SkateHouse* house : GameObject::FindObjectsOfType<SkateHouse>())
            nearest = std::min(nearest, std::abs(house->transform().position().x - SkaterX()));
        // Houses stand one spacing apart, so on a street without gaps no point is further than
        // half a spacing from the nearest one.
        EXPECT_LE(nearest, Spacing / 2);
    }
}

} // namespace
} // namespace Quillane
