/*
 * Follows a signed-in parent from the choice of a child to the creation of a new one: slots and
 * paging, loading a profile, the parental gate, the pages of the creation form and logging out.
 * OpenWith signs in with a given number of children and opens Home, which shows the selection
 * page, or the creation form when there are none. Requests wait in the fake backend until the test
 * answers them, so each state in between can be checked. The clock is fixed in 2026 for the gate's
 * age check.
 */
#include "ScreensFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "screens/EditProfileForm.h"
#include "screens/ParentalGate.h"
#include "screens/SelectProfile.h"

#include <chrono>

namespace Quillane::Testing {
namespace {

using namespace std::chrono;

class ProfilePagesTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Time::SetWallClock([] { return sys_days{2026y / December / 22}; });
    }
    void TearDown() override {
        // Gives up the fixed date before the base fixture is taken down, so later tests do not
        // inherit it.
        Time::SetWallClock(nullptr);
        ScreensFixture::TearDown();
    }
    // Signed in with these children, on the selection page.
    void OpenWith(int children) {
        // Ids count from 10 and names from 1, so slot 1 holds "Enfant 2" with id 11.
        std::vector<QuillaneAPI::ProfileBody> bodies;
        for (int i = 0; i < children; ++i)
            bodies.push_back(
                ProfileBody(static_cast<std::uint32_t>(10 + i), "Enfant " + std::to_string(i + 1)));
        // Signing in comes first because the page Home opens on depends on the session and its
        // children.
        SignedIn(bodies);
        OpenHome();
    }
    SelectProfile& selection() { return Page<SelectProfile>(); }
    // Slots that cannot be found are left out, so the length of the list also tells how many are
    // in use on the current page.
    std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i)
            if (auto* slot = GameObject::Find("ProfileSlot" + std::to_string(i)))
                names.push_back(slot->transform().Find("Name")->gameObject().GetComponent<Text>()->text());
        return names;
    }
    bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    // Sends keyboard digits to the open gate, not taps on its keys. Callers may pass only the end
    // of a year.
    void TypeYear(const char* digits) {
        platform.TypeText(digits);
        platform.Step();
    }
};

// Five profiles over four slots need two pages, while four fit exactly in one. No slots at all
// gives 0 pages and must not divide by zero.
TEST(SelectProfilePaging, PagesAreTheProfilesOverTheSlotsRoundedUp) {
    const struct {
        int profiles, slots, pages;
    } cases[] = {{0, 4, 0}, {1, 4, 1}, {4, 4, 1}, {5, 4, 2}, {8, 4, 2}, {9, 4, 3}, {3, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SelectProfile::PageCount(c.profiles, c.slots), c.pages) << c.profiles << "/" << c.slots;
}

// The new profile button is there only while the account has fewer than four children; the arrows
// appear only toward a page that exists.
TEST_F(ProfilePagesTest, SlotsPagesAndTheNewProfileButton) {
    const struct {
        int children;
        std::vector<std::string> names;
        bool previous, next, add;
    } cases[] = {
        {1, {"Enfant 1"}, false, false, true},
        {3, {"Enfant 1", "Enfant 2", "Enfant 3"}, false, false, true},
        {4, {"Enfant 1", "Enfant 2", "Enfant 3", "Enfant 4"}, false, false, false},
        {5, {"Enfant 1", "Enfant 2", "Enfant 3", "Enfant 4"}, false, true, false},
    };
    for (const auto& c : cases) {
        // Drops the session and children of the previous case. The navigator has to be set again
        // on the account that replaces it.
        Account::Reset();
        Account::Singleton().SetNavigator(navigator);
        OpenWith(c.children);
        ASSERT_EQ(page(), EHomePage::ProfileSelection);
        EXPECT_EQ(ShownNames(), c.names) << c.children;
        EXPECT_EQ(Shown("PreviousProfiles"), c.previous) << c.children;
        EXPECT_EQ(Shown("NextProfiles"), c.next) << c.children;
        EXPECT_EQ(Shown("NewProfileButton"), c.add) << c.children;
    }
    // Five children: the second page holds the fifth, and paging wraps around.
    Tap("NextProfiles");
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Enfant 5"});
    EXPECT_TRUE(Shown("PreviousProfiles"));
    EXPECT_FALSE(Shown("NextProfiles"));
    // Called directly because the last page hides its next button. With two pages, next goes from
    // 1 to 0 and previous from 0 back to 1.
    selection().NextPage();
    EXPECT_EQ(selection().currentProfilesPage(), 0);
    selection().PreviousPage();
    EXPECT_EQ(selection().currentProfilesPage(), 1);
}

TEST_F(ProfilePagesTest, TwoQuickTapsLoadAProfileOnceThenTheHubLoads) {
    OpenWith(2);
    Tap("ProfileSlot1");
    Tap("ProfileSlot1");
    Tap("ProfileSlot0");
    // The first tap wins: until its load is answered, further taps on the same slot or another one
    // send nothing.
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"LoadAdditionalData"});
    EXPECT_EQ(backend->calls[0].arguments, std::vector<std::string>{"11"});
    EXPECT_TRUE(Shown("ProfileLoading"));
    backend->AnswerLast();
    platform.Step();
    EXPECT_FALSE(Shown("ProfileLoading"));
    // The profile becomes current only after its additional data has arrived, not at the tap.
    ASSERT_NE(Account::Singleton().CurrentProfile(), nullptr);
    EXPECT_EQ(Account::Singleton().CurrentProfile()->ID, 11u);
    EXPECT_FALSE(Account::Singleton().GuestMode);
}

TEST_F(ProfilePagesTest, AFailedLoadShowsTheErrorAndAllowsAnotherTry) {
    OpenWith(1);
    Tap("ProfileSlot0");
    backend->AnswerLast(FakeAnswer::Network("refused"));
    platform.Step();
    EXPECT_TRUE(Shown("ProfileError"));
    // A failed load must not leave a half-loaded child as the current profile.
    EXPECT_EQ(Account::Singleton().CurrentProfile(), nullptr);
    Tap("ProfileSlot0");
    // The new try hides the old error at once, before any answer.
    EXPECT_FALSE(Shown("ProfileError"));
    ASSERT_EQ(backend->calls.size(), 2u);
    backend->AnswerLast();
    platform.Step();
    EXPECT_NE(Account::Singleton().CurrentProfile(), nullptr);
}

TEST_F(ProfilePagesTest, TheProfileOfASignInQrCodeIsChosenOnlyWhenTheAccountHasIt) {
    // OpenWith(2) gives ids 10 and 11, so 11 is found and 99 is not.
    const struct {
        int id;
        bool chosen;
    } cases[] = {{11, true}, {99, false}};
    for (const auto& c : cases) {
        backend->calls.clear();
        Account::Reset();
        Account::Singleton().SetNavigator(navigator);
        // Set before Home opens, since the selection page uses it on its own, without a tap.
        Account::Singleton().SetAutoLoginProfileId(c.id);
        OpenWith(2);
        // The one request is the load of the chosen child; an unknown id sends nothing and leaves
        // the choice to the family.
        EXPECT_EQ(backend->Names().size(), c.chosen ? 1u : 0u) << c.id;
    }
}

TEST_F(ProfilePagesTest, ANewProfileNeedsTheGate) {
    OpenWith(1);
    const struct {
        // In 2026 these years give 7, which is refused and returns to the selection, and 42, which
        // opens the form.
        const char* year;
        EHomePage after;
    } cases[] = {{"2019", EHomePage::ProfileSelection}, {"1984", EHomePage::ProfileEdition}};
    for (const auto& c : cases) {
        home().ShowPage(EHomePage::ProfileSelection);
        platform.Step();
        Tap("NewProfileButton");
        ParentalGate& gate = *ParentalGate::Singleton();
        ASSERT_TRUE(gate.IsShown());
        EXPECT_EQ(gate.m_title->text(),
                  "Pour créer un profil, merci de renseigner votre année de naissance :");
        Tap("Key1");
        EXPECT_EQ(gate.caretPosition(), 1);
        // The first digit was tapped on the gate's own key, so the pointer moves past it: "1984"
        // types "984". Keys and keyboard fill the same year.
        TypeYear(c.year + 1);
        EXPECT_FALSE(gate.IsShown());
        EXPECT_EQ(page(), c.after) << c.year;
    }
}

// A child who cannot read yet hears what the page asks of them when it opens.
TEST_F(ProfilePagesTest, EachChildFacingPageSaysWhatItAsksWhenItOpens) {
    // A failed ASSERT leaves only this lambda, so the pages after a silent one are still checked.
    const auto speaks = [&](const std::string& object, const std::string& clip) {
        AudioSource* voice = Object(object).GetComponentInChildren<AudioSource>();
        ASSERT_NE(voice, nullptr) << object << " is silent";
        EXPECT_EQ(voice->clip(), Resources::Load<AudioClip>(clip)) << object;
        EXPECT_TRUE(voice->isPlaying()) << object;
    };
    OpenWith(1);
    speaks("ProfileSelectionPage", "GameSounds/Shell/qui_joue");
    Tap("NewProfileButton");
    speaks("GatePanel", "GameSounds/Shell/demande_adulte");
    TypeYear("1984");
    Type("FirstName", "Zoé");
    // Return confirms the name just as its button does, and the next page must speak on this path
    // too.
    platform.PressKey(KeyCode::Return);
    speaks("EditProfileAgeScreen", "GameSounds/Shell/choisis_animal");
}

// With no child to choose, the form opens first and offers no way back to an empty selection.
TEST_F(ProfilePagesTest, AccountWithoutChildrenGoesStraightToTheFirstProfile) {
    OpenWith(0);
    ASSERT_EQ(page(), EHomePage::ProfileEdition);
    EXPECT_FALSE(Shown("EditProfileBack")) << "no selection page to go back to";
    EXPECT_EQ(TextOf("NameTitle"), "<b>Quel est le nom du premier enfant ?</b>\r\n(4 profils possibles)");
    EXPECT_EQ(Object("FirstName").transform().Find("Placeholder")->gameObject().GetComponent<Text>()->text(),
              "Le nom du premier enfant...");
}

TEST_F(ProfilePagesTest, TheOrdinalFollowsTheProfilesAlreadyThere) {
    // Indexed by the number of existing profiles: 0 gives the first child, 3 the fourth, and
    // beyond that the word stays at the fourth.
    const char* expected[] = {"premier", "deuxième", "troisième", "quatrième", "quatrième"};
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_EQ(EditProfileForm::Ordinal(n), expected[n]);
}

// Ages 3 and 4 are created at level 0 straight from the age page, while 5 and 6 pass through one
// more page to choose their level. Every case also fails once before it succeeds.
TEST_F(ProfilePagesTest, AChildOfFourSkipsTheStartingLevelAndOfSixChoosesIt) {
    const struct {
        int ageToggle; // index in 3..7
        const char* age;
        bool levelScreen;
        const char* level;
    } cases[] = {{1, "4", false, "0"}, {3, "6", true, "2"}, {0, "3", false, "0"}, {2, "5", true, "1"}};
    OpenWith(1);
    for (const auto& c : cases) {
        // Opened directly, as each case adds a child: by the last one the account holds four and
        // the selection page no longer offers its button.
        home().ShowPage(EHomePage::ProfileEdition);
        platform.Step();
        EXPECT_TRUE(Shown("EditProfileBack"));
        EXPECT_FALSE(Object("NameSubmit").GetComponent<Button>()->IsInteractable()) << "no name yet";
        Type("FirstName", "Zoé");
        EXPECT_TRUE(Object("NameSubmit").GetComponent<Button>()->IsInteractable());
        platform.PressKey(KeyCode::Return);
        ASSERT_TRUE(Shown("EditProfileAgeScreen"));
        auto& submit = *Object("AgeSubmit").GetComponent<Button>();
        EXPECT_FALSE(submit.IsInteractable());
        Tap("Age" + std::string(c.age));
        // Age and avatar are both required, in whichever order they are chosen.
        EXPECT_FALSE(submit.IsInteractable()) << "an avatar too";
        Tap("Avatar2");
        EXPECT_TRUE(submit.IsInteractable());
        // A second tap on the chosen age must not clear it, or the form could be sent without an
        // age.
        Tap("Age" + std::string(c.age)); // the group keeps one on
        EXPECT_TRUE(submit.IsInteractable());
        Tap("AgeSubmit");
        EXPECT_EQ(Shown("EditProfileMetaLevelScreen"), c.levelScreen) << c.age;
        if (c.levelScreen) {
            auto& go = *Object("MetaLevelSubmit").GetComponent<Button>();
            EXPECT_FALSE(go.IsInteractable());
            // Level 0 is chosen first, so the real choice has to replace it and take over its
            // mark.
            Tap("MetaLevel0");
            Tap("MetaLevel" + std::string(c.level));
            EXPECT_TRUE(Shown(("Mark" + std::string(c.level)).c_str()));
            if (std::string(c.level) != "0") {
                EXPECT_FALSE(Shown("Mark0")) << "one mark at a time";
            }
            Tap("MetaLevelSubmit");
        }
        ASSERT_EQ(backend->calls.back().name, "CreateProfile");
        // The order is name, age, level and avatar: the child of six sends "Zoé", "6", "2", "2". A
        // skipped level page still sends "0".
        EXPECT_EQ(backend->calls.back().arguments, (std::vector<std::string>{"Zoé", c.age, c.level, "2"}));
        EXPECT_TRUE(Shown("Busy"));
        backend->AnswerLast(FakeAnswer::Network("down"));
        platform.Step();
        EXPECT_FALSE(Shown("Busy"));
        EXPECT_NE(page(), EHomePage::ProfileSelection) << "a failure stays on the screen";
        // Counted before the retry. It also makes the new id distinct in each case, from 601 for
        // the first to 604 for the last.
        const std::size_t before = Account::Singleton().ProfilesCount();
        backend->nextProfileId = 600 + static_cast<std::uint32_t>(before);
        // The retry uses the button of the page the failure left open, and nothing has to be
        // entered again.
        c.levelScreen ? Tap("MetaLevelSubmit") : Tap("AgeSubmit");
        backend->AnswerLast();
        platform.Step();
        EXPECT_EQ(page(), EHomePage::ProfileSelection);
        ASSERT_EQ(Account::Singleton().ProfilesCount(), before + 1);
        // A created profile is added at the end of the list, with the id given by the backend and
        // the values entered in the form.
        const auto& made = Account::Singleton().profiles.back();
        EXPECT_EQ(made->ID, 600 + before);
        EXPECT_EQ(made->Name, "Zoé");
        EXPECT_EQ(std::to_string(made->Age()), c.age);
        EXPECT_EQ(std::to_string(made->BaseMetaLevel), c.level);
        EXPECT_EQ(made->Avatar.Skin, 2);
    }
}

TEST_F(ProfilePagesTest, LogOutForgetsTheKeyAndEndsTheSession) {
    OpenWith(1);
    // Makes sure there is a stored key to forget, or the check after logging out would pass for
    // nothing.
    ASSERT_EQ(Account::ConnectionKey(), "key-7");
    Tap("LogoutButton");
    EXPECT_TRUE(Account::ConnectionKey().empty());
    EXPECT_FALSE(Account::Singleton().HasSession);
    // Logging out also asks the navigator for home, once.
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"home"});
}

} // namespace
} // namespace Quillane::Testing
