// The hub's buttons and what they lead to: feeding by tap and by drop, tickling, the burrow, the quest
// for a child and the gift for a guest, the gate to the parents' dashboard, the first-visit gift, the
// visit's analytics, the next-level error, and night falling after half an hour.

#include "HubFixture.h"

#include "app/Loading.h"
#include "games/framework/SquashBump.h"
#include "hub/DayNightSprite.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/LevelSession.h"
#include "rewards/RewardViewManager.h"
#include "screens/ParentalGate.h"

#include <cstdlib>

namespace Quillane {
namespace {

using HubSceneTest = HubFixture;

// The same point as Canvas(-515, -260), that is 125, 140; written out because Canvas is a
// protected member of the fixture.
const Vector2 EatButton{640 - 515, 400 - 260}; // the fruit in its basket, on the screen

int Count(const std::vector<AnalyticsEvent>& events, const std::string& name) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}

class FeedTest : public HubFixture {
protected:
    // The avatar's middle on the screen.
    Vector2 Avatar() const {
        // The avatar stands in the world while the fruit lies on the canvas, so its place goes
        // through the camera to give a point the pointer can be moved to.
        const Vector3 world = GameObject::Find("Avatar")->transform().position();
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    bool Eating() const {
        const GameObject* item = GameObject::Find("ItemToEat");
        return item->GetComponent<Animator>()->IsInState("Eat") &&
               item->GetComponent<SpriteRenderer>()->sprite();
    }
};

TEST_F(FeedTest, ADropOnTheAvatarFeedsItAndADropElsewhereOrAQuickFlickDoesNot) {
    // A frame count of zero means a tap, and offset counts only when toAvatar is false. The flick
    // ends at 205, 140 after 10 frames, a sixth of a second; it shows that a short drag is not
    // taken for a tap, which does feed.
    struct Case {
        const char* what;
        bool toAvatar;
        Vector2 offset;
        int frames;
        bool feeds;
    };
    const std::vector<Case> cases = {
        {"a drop on the avatar", true, {}, 30, true},
        {"a drop on the street beside it", false, {300, 250}, 30, false},
        {"a quick flick of 80 units away from it", false, {80, 0}, 10, false},
        {"a tap", false, {}, 0, true},
    };
    Enter(4); // no child: an apple, for free
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the count would run on from case to case: the final tap would find two
        // meals instead of one.
        events.clear();
        const Vector2 to = c.toAvatar ? Avatar() : EatButton + c.offset;
        if (c.frames == 0)
            platform->Tap(EatButton);
        else
            platform->Drag(EatButton, to, c.frames);
        Run(0.1);
        EXPECT_EQ(Count(events, "hub.avatar.eat"), c.feeds ? 1 : 0);
        EXPECT_EQ(Eating(), c.feeds);
        // The fruit is back in its basket either way.
        EXPECT_NEAR(GameObject::Find("EatButton")->transform().localPosition().x, 0, 1e-3);
        Run(1.5); // the meal is over and the shadow has grown back
    }
}

TEST_F(FeedTest, TheShadowFadesAsTheFruitGoesAwayAndGrowsBackAfterAMeal) {
    Enter(4);
    auto* shadow = GameObject::Find("Shadow")->GetComponent<Graphic>();
    const float base = shadow->color().a;
    platform->Press(EatButton);
    Run(0.1);
    platform->MoveTo(EatButton + Vector2{100, 0});
    Run(0.1);
    EXPECT_NEAR(shadow->color().a, base * 0.5f, 0.02f);
    platform->MoveTo(EatButton + Vector2{300, 0});
    Run(0.1);
    EXPECT_NEAR(shadow->color().a, 0, 1e-3);
    platform->MoveTo(Avatar());
    Run(0.1);
    platform->Release();
    // Counted from the release, the checks fall at 0.05, 0.95 and 1.25 s. The wait of 1 s and the
    // growth from 0 to 1 at five a second, 0.2 s, end at 1.2 s, so the last check has a margin of
    // three frames.
    Run(0.05);
    EXPECT_FLOAT_EQ(shadow->transform().localScale().x, 0); // eaten: the shadow shrank
    Run(0.9);
    EXPECT_FLOAT_EQ(shadow->transform().localScale().x, 0); // it waits a second
    Run(0.3);
    EXPECT_FLOAT_EQ(shadow->transform().localScale().x, 1); // then grows back at five a second
}

TEST_F(FeedTest, AChildWithoutFruitCannotFeedAndOneWithFruitSeesTheCount) {
    auto child = Child(6);
    Enter();
    const auto* button = GameObject::Find("EatButton")->GetComponent<Selectable>();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(GameObject::Find("FruitCount")->GetComponent<Text>()->text(), "0");
    // The hub is already built with a count of 0; the second Enter builds it again with 2. The
    // button pointer from before belongs to the replaced scene, so the objects are looked up anew.
    child->Inventory().UpdateConsumable(EConsumableType::Cherry, 2);
    Enter();
    EXPECT_TRUE(GameObject::Find("EatButton")->GetComponent<Selectable>()->interactable());
    EXPECT_EQ(GameObject::Find("FruitCount")->GetComponent<Text>()->text(), "2");
}

TEST_F(HubSceneTest, TheChildsButtonsLeadWhereTheySay) {
    struct Case {
        const char* button;
        Vector2 at;
        const char* event;
        std::string_view scene;
    };
    for (const Case& c :
         std::vector<Case>{{"TickleButton", Canvas(330, -305), "hub.avatar.tickle", SceneLabel::Skate},
                           {"BurrowButton", Canvas(505, -290), "hub.burrow.click", SceneLabel::Terrier}}) {
        SCOPED_TRACE(c.button);
        Child(6);
        Enter();
        events.clear();
        platform->Tap(c.at);
        Run(0.1);
        EXPECT_EQ(Count(events, c.event), 1);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

TEST_F(HubSceneTest, AGuestHasNoActionsPanelButFeedsForFree) {
    Guest();
    Enter();
    EXPECT_FALSE(Shown("Actions"));
    EXPECT_TRUE(Shown("FeedButton"));
    EXPECT_FALSE(Shown("FruitCount")); // a guest's fruit is nobody's
    platform->Tap(EatButton);
    Run(0.1);
    EXPECT_EQ(Count(events, "hub.avatar.eat"), 1);
}

TEST_F(HubSceneTest, TheQuestButtonIsAGiftForAGuestAQuestForAChildAndHiddenOtherwise) {
    struct Case {
        const char* what;
        // Kept inside Case so that Guest and Child here do not hide the fixture's methods of the
        // same names, which the loop calls.
        enum { Nobody, Guest, Child, ChildWithoutSession } who;
        bool shown, gift;
    };
    for (const Case& c :
         std::vector<Case>{{"nobody", Case::Nobody, false, false},
                           {"a guest", Case::Guest, true, true},
                           {"a child of an open session", Case::Child, true, false},
                           {"a child whose session is not open", Case::ChildWithoutSession, false, false}}) {
        SCOPED_TRACE(c.what);
        // Puts the account back to nobody, as in SetUp, so that the child or guest of the previous
        // case does not carry over; the navigator is then set again.
        Account::Reset();
        Account::Singleton().SetNavigator(navigator);
        Account::Singleton().CanLoadHub = false;
        if (c.who == Case::Guest) Guest();
        if (c.who == Case::Child || c.who == Case::ChildWithoutSession) Child(6);
        if (c.who == Case::ChildWithoutSession) Account::Singleton().HasSession = false;
        Enter();
        EXPECT_EQ(Shown("QuestButton"), c.shown);
        // A hidden button ends the case here: below, Under could give null and its result is
        // dereferenced.
        if (!c.shown) continue;
        EXPECT_EQ(ShownUnder("QuestButton", "Gift"), c.gift);
        EXPECT_EQ(ShownUnder("QuestButton", "Character"), !c.gift);
        EXPECT_EQ(ShownUnder("QuestButton", "Try"), c.gift);
        EXPECT_EQ(ShownUnder("QuestButton", "Front"), !c.gift);
        auto* bump = Under("QuestButton", c.gift ? "Try" : "Front")->GetComponent<SquashBump>();
        // Enter has already used 0.1 s, so the two looks at the bump fall at 4.6 and 5.6 s for the
        // gift, on either side of 5 s, and at 14.6 and 15.6 s for the quest.
        Run(c.gift ? 4.5 : 14.5);
        EXPECT_FALSE(bump->looping());
        Run(1); // the "try" badge after 5 s, the quest's call after 15 s
        EXPECT_TRUE(bump->looping());
        if (!c.gift) {
            EXPECT_TRUE(Under("QuestButton", "Character")->GetComponent<Animator>()->IsInState("Coucou"));
        }
    }
}

TEST_F(HubSceneTest, TheGuestsGiftOpensTheLearningStepsAndAChildsQuestStartsASequence) {
    Guest();
    Enter();
    platform->Tap(Canvas(0, 282));
    Run(0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::GamesIntroduction);
    EXPECT_EQ(Count(events, "hub.play.quest"), 0);

    Account::Reset();
    Account::Singleton().SetNavigator(navigator);
    Child(6);
    Enter();
    platform->Tap(Canvas(0, 282));
    Run(0.1);
    // Nothing was cleared between the two halves, so the single quest event has to be the child's.
    EXPECT_EQ(Count(events, "hub.play.quest"), 1);
}

TEST_F(HubSceneTest, TheDashboardOpensOnlyBehindAPassedGate) {
    for (const bool passes : {false, true}) {
        SCOPED_TRACE(passes ? "an adult's year" : "cancelled");
        Child(6);
        Enter();
        events.clear();
        platform->Tap(Canvas(585, 232));
        Run(0.1);
        EXPECT_EQ(Count(events, "Skate.progress.click"), 1);
        ParentalGate* gate = ParentalGate::Singleton();
        ASSERT_NE(gate, nullptr);
        EXPECT_TRUE(gate->IsShown());
        // The digits go straight to the gate, not through taps on its keys. No confirming call
        // follows, so the fourth digit has to complete the answer by itself.
        if (passes)
            for (const int digit : {1, 9, 8, 5})
                gate->Add(digit);
        else
            gate->Error();
        Run(0.1);
        EXPECT_EQ(ActiveScene(), passes ? SceneLabel::ProfileProgression : SceneLabel::Skate);
    }
}

TEST_F(HubSceneTest, TheFirstVisitsGiftComesOnceAfterFifteenSeconds) {
    const auto overlayState = [] {
        const RewardViewManager* overlay = RewardViewManager::Current();
        return overlay ? overlay->currentState() : ERewardDisplayState::Hidden;
    };
    Child(6);
    Enter();
    SceneManager::LoadScene(std::string(SceneLabel::LevelEnd), LoadSceneMode::Additive);
    Run(10);
    SceneManager::LoadScene(std::string(SceneLabel::Terrier)); // left before the gift: none
    // By now 20 s have passed, 10.1 of them in the hub: the gift's wait ends with the visit
    // instead of running on elsewhere.
    Run(10);
    EXPECT_EQ(SettingsStore::Main().GetInt("Initial Hub Reward Given"), 0);

    // A new visit waits from zero. Had the first 10.1 s counted, the gift would have come about 5
    // s into this one.
    Enter(14.5);
    EXPECT_NE(overlayState(), ERewardDisplayState::FullScreenItems);
    Run(1);
    EXPECT_EQ(overlayState(), ERewardDisplayState::FullScreenItems);
    EXPECT_EQ(SettingsStore::Main().GetInt("Initial Hub Reward Given"), 1);
    Run(10); // the piece opens and docks over the street
    Shoot("first_gift");

    SceneManager::LoadScene(std::string(SceneLabel::Terrier));
    Run(1);
    Enter(20);
    EXPECT_NE(overlayState(), ERewardDisplayState::FullScreenItems); // never again
}

TEST_F(HubSceneTest, TheVisitIsReportedWithItsLength) {
    Child(6);
    Enter(2);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const AnalyticsEvent& e) { return e.kind == "screen" && e.name == "Skate"; }));
    EXPECT_EQ(Count(events, "hub.session.start"), 1);
    SceneManager::LoadScene(std::string(SceneLabel::Terrier));
    Run(0.1);
    const auto end = std::find_if(events.begin(), events.end(),
                                  [](const AnalyticsEvent& e) { return e.name == "hub.session.end"; });
    ASSERT_NE(end, events.end());
    // The duration arrives as text. A text that is no number reads as 0, which falls outside 2
    // plus or minus 0.1.
    EXPECT_NEAR(std::atof(end->parameters.at("duration").c_str()), 2, 0.1);
}

TEST_F(HubSceneTest, ANextLevelErrorIsShownInTheErrorBox) {
    Child(6);
    Enter();
    EXPECT_FALSE(Shown("Error"));
    // Raised by hand, with no level failing. No frame is run afterwards, so the box has to appear
    // inside the call itself; the hub must be entered first to be listening.
    LevelSession::Instance()->NextLevelError.Invoke(LevelSession::NextLevelErrorText);
    EXPECT_TRUE(Shown("Error"));
    EXPECT_EQ(GameObject::Find("ErrorText")->GetComponent<Text>()->text(), LevelSession::NextLevelErrorText);
}

TEST_F(HubSceneTest, NightFallsAfterHalfAnHourOnTheSkyTheStreetAndEveryHouse) {
    Child(6);
    Enter(4);
    // Counts the copies too, unlike ShownHouses, so night has to reach them as well.
    const auto windowsLit = [] {
        int lit = 0, all = 0;
        for (SkateHouse* house : GameObject::FindObjectsOfType<SkateHouse>()) {
            ++all;
            lit += house->transform().Find("Windows")->gameObject().activeSelf() ? 1 : 0;
        }
        return std::pair{lit, all};
    };
    // This and the next lambda look the house up at each call, so they read its present picture.
    // One house stands for the street here, while the windows are checked on every one.
    const auto night = [] { return GameObject::FindObjectOfType<SkateHouse>()->m_dayNight.front()->night; };
    const auto drawn = [] { return GameObject::FindObjectOfType<SkateHouse>()->m_fallBody->sprite(); };
    EXPECT_EQ(windowsLit().first, 0);
    EXPECT_FALSE(drawn().texture == night().texture);
    Shoot("day");
    // Moves the start back to 1799 s ago, one second short of half an hour. After 0.5 s it is
    // 1799.5 s and still day; after one more second it is 1800.5 s and night.
    FatigueManager::_startTime = Time::realtimeSinceStartup() - 30 * 60 + 1;
    Run(0.5);
    EXPECT_EQ(windowsLit().first, 0);
    Run(1);
    const auto [lit, all] = windowsLit();
    EXPECT_EQ(lit, all);
    // Two zeros would pass the check above; the total rules that out and gives two copies to each
    // house, 8 + 16.
    EXPECT_EQ(all, 24);                              // eight houses and their copies
    EXPECT_TRUE(drawn().texture == night().texture); // the house in its night colours
    EXPECT_FALSE(Shown("Sky UI/Hub/sky_day"));
    EXPECT_TRUE(Shown("Sky UI/Hub/sky_night"));
    Shoot("night");
}

} // namespace
} // namespace Quillane
