/*
 * Drives the reminders through departures and returns, with a recording display in place of the
 * desktop's and a wall clock the test moves by hand. NotifyPause(true) is a departure and puts
 * reminders in the pending list, NotifyPause(false) is a return and empties it, and Pass moves the
 * clock and steps a frame so that due ones reach the display. Display and clock must be installed
 * before the engagement services start, because the start already registers the channel and
 * cancels once.
 */
#include "FakeLevelSessionBackend.h"
#include "ProgressionFixture.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "engagement/EngagementServices.h"
#include "engagement/NotificationsManager.h"
#include "engagement/WithoutPlayingNotification.h"
#include "platform/core/Installed.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/notify/INotificationDisplay.h"
#include "progression/LevelSession.h"

#include <chrono>
#include <string>
#include <vector>

namespace Quillane {

namespace {

using namespace std::chrono_literals;

// What the desktop would show, in order, and how often it was asked to take them back.
class RecordingDisplay : public INotificationDisplay {
public:
    bool RegisterChannel(const NotificationChannel& c) override {
        channel = c;
        return true;
    }
    void Show(const std::string& title, const std::string& text) override { shown.push_back({title, text}); }
    void CloseAll() override { ++closes; }

    struct Shown {
        std::string title;
        std::string text;
    };
    NotificationChannel channel;
    std::vector<Shown> shown;
    int closes = 0;
};

class RemindersTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Account::Reset();
        Installed<INotificationDisplay>::Install(display);
        Time::SetWallClock([this] { return now; });
        StartEngagementServices();
        Step(3); // the initializer's frame
    }
    void TearDown() override {
        // The clock's lambda holds this fixture's address, so it has to go before the fixture
        // does.
        Time::SetWallClock(nullptr);
        Installed<INotificationDisplay>::Install(nullptr);
        // Only one test sets a backend; clearing it here also covers that test when an assertion
        // ends it early.
        LevelSession::SetBackend(nullptr);
        Account::Reset();
        ProgressionFixture::TearDown();
    }
    // Moves the wall clock on, and one frame for the due reminders.
    void Pass(std::chrono::seconds time) {
        now += time;
        Step();
    }
    // This is a reference to the live list, so its content changes with the next pause, return or
    // frame.
    const std::vector<DesktopNotificationsManager::Pending>& Pending() {
        return NotificationsManager::Instance()->platform().pending();
    }
    void AddChild(const char* name) { Account::Singleton().AddProfile(Profile::Create(1, name, 5)); }

    // Midnight UTC on a fixed day; only Pass moves it, so fire times can be compared exactly.
    std::chrono::system_clock::time_point now{std::chrono::sys_days{std::chrono::December / 24 / 2026}};
    std::shared_ptr<RecordingDisplay> display = std::make_shared<RecordingDisplay>();
};

TEST_F(RemindersTest, TheChannelIsRegisteredAndNothingWaitsAtStartWithoutAChild) {
    EXPECT_EQ(display->channel.id, "quillane");
    EXPECT_EQ(display->channel.name, "Quillane");
    EXPECT_EQ(display->channel.description, "Notifications");
    EXPECT_EQ(display->channel.importance, 3);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(display->closes, 1); // the start's cancellation
}

TEST_F(RemindersTest, LeavingWithoutPlayingRemindsTenMinutesLaterUnlessTheFamilyComesBack) {
    Pass(5min);
    engine.NotifyPause(true);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].fireTime, now + 10min);
    // Left at 00:05, due at 00:15: nothing at 00:14:59, and the reminder one second later, so the
    // due time itself counts as due.
    Pass(10min - 1s);
    EXPECT_TRUE(display->shown.empty());
    Pass(1s);
    ASSERT_EQ(display->shown.size(), 1u);
    EXPECT_TRUE(Pending().empty());
    Pass(1h);
    EXPECT_EQ(display->shown.size(), 1u); // shown once

    // Another departure, and the family is back after three minutes: nothing comes.
    engine.NotifyPause(true);
    Pass(3min);
    // Earlier calls have already raised this count, so the return is measured by the difference.
    const int closes = display->closes;
    engine.NotifyPause(false);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(display->closes, closes + 1); // the one on the screen taken back too
    // The cancelled reminder was due seven minutes after the return; an hour goes well past it.
    Pass(1h);
    EXPECT_EQ(display->shown.size(), 1u);
}

TEST_F(RemindersTest, LeavingAfterALevelRemindsNothing) {
    auto backend = std::make_shared<FakeLevelSessionBackend>();
    LevelSession::SetBackend(backend);
    // An empty builder is enough: the test needs the session started, not the scene's content.
    SceneManager::RegisterScene("Memory", [](Scene&) {});
    WriteIndex("Memory", "3", "2");
    LevelSession::Instance()->StartSession(ELevelType::Memory, 2);
    Step();
    // The level has been started but not finished, and the departure already schedules nothing.
    engine.NotifyPause(true);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(RemindersTest, EachReminderKeepsItsTitleWithItsText) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(WithoutPlayingNotification::Info(i).title, WithoutPlayingNotification::Pairs()[i].title);
    // Many draws: each one is a row of the table, and every row comes.
    std::vector<int> rows(3, 0);
    // If the three rows are drawn evenly, the chance that a given one is missing from sixty draws
    // is about 3 in 100 billion. The clock stands still here, so no reminder comes due between a
    // departure and its return.
    for (int draw = 0; draw < 60; ++draw) {
        engine.NotifyPause(true);
        ASSERT_EQ(Pending().size(), 1u);
        // Refers into the pending list, so it may be used only until the return below empties that
        // list.
        const NotificationInfo& info = Pending()[0].info;
        int row = -1;
        for (int i = 0; i < 3; ++i)
            if (info.title == WithoutPlayingNotification::Pairs()[i].title) row = i;
        // Must stop the test here, since row is used as an index on the next line and -1 is none.
        ASSERT_NE(row, -1) << info.title;
        EXPECT_EQ(info.text, WithoutPlayingNotification::Pairs()[row].text);
        ++rows[row];
        engine.NotifyPause(false);
    }
    for (int count : rows)
        EXPECT_GT(count, 0);
    // The first text ends with a space, and trimming it in the table would fail this check.
    EXPECT_EQ(std::string(WithoutPlayingNotification::Pairs()[0].text).back(), ' ');
}

TEST_F(RemindersTest, AFamilyWithAChildIsRemindedAWeekAfterEachDeparture) {
    AddChild("Zoé");
    // A start with the child already known (an automatic sign-in before the first frame).
    GameObject::Destroy(NotificationsManager::Instance()->gameObject());
    Step();
    StartEngagementServices();
    Step(3);
    // Nobody has left yet, so the ten-minute reminder is absent and only the weekly one waits.
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].info.title, "Le saviez-vous ?");
    EXPECT_EQ(Pending()[0].fireTime, now + std::chrono::days(7));

    engine.NotifyPause(false); // back: cancelled
    EXPECT_TRUE(Pending().empty());
    engine.NotifyPause(true); // away again: both reminders wait
    ASSERT_EQ(Pending().size(), 2u);
    // One jump makes both due in the same frame; the weekly one, due later, is expected second.
    Pass(std::chrono::days(7));
    ASSERT_EQ(display->shown.size(), 2u);
    EXPECT_EQ(display->shown[1].title, "Le saviez-vous ?");
}

} // namespace

} // namespace Quillane
