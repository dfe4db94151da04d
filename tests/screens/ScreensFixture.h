/*
 * Lets a test play both the user and the server around the account pages. SetUp resets the shared
 * account, installs the fake backend and the recording navigator, and registers the scene, which
 * OpenHome then loads. Taps and typed text go through the headless platform; what the pages ask of
 * the backend lands in a list with its arguments, and nothing comes back until the test answers
 * it. The callback runs inside that answer, so a test often runs one more frame before it looks at
 * the page.
 */
#pragma once

// The "Home" scene with the account pages on a fresh engine and data folder, a scripted backend whose
// calls the test answers, the real account with its scene changes recorded, and a headless screen to
// tap and type on.

#include "RecordingNavigator.h"
#include "alerts/ConnectionChecker.h"
#include "alerts/NotConnectedPopup.h"
#include "app/Analytics.h"
#include "app/AppSettings.h"
#include "app/ApplicationServices.h"
#include "app/Home.h"
#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/BackendServices.h"
#include "backend/Profile.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "screens/AccountHomeScene.h"
#include "screens/CreateAccountForm.h"
#include "screens/IScreensBackend.h"
#include "screens/ScreensBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Testing {

// How a scripted call ends.
struct FakeAnswer final : IJsonWebRequest {
    // The two flags are separate: Network() sets this one with a text in transport, Error() sets
    // http with a code in error, and Ok() leaves both false and both texts empty.
    bool network = false;
    bool http = false;
    std::string transport;
    std::string error;
    std::string url = "fake";

    static FakeAnswer Ok() { return {}; }
    static FakeAnswer Error(std::string e) {
        FakeAnswer a;
        a.http = true;
        a.error = std::move(e);
        return a;
    }
    static FakeAnswer Network(std::string text) {
        FakeAnswer a;
        a.network = true;
        a.transport = std::move(text);
        return a;
    }
    FakeAnswer() = default;
    // Builds the base afresh and copies just the five fields. Declaring this constructor removes
    // the implicit default one, hence the defaulted line above. A field added to the struct must
    // be added here too, or copies lose it.
    FakeAnswer(const FakeAnswer& other)
        : IJsonWebRequest(), network(other.network), http(other.http), transport(other.transport),
          error(other.error), url(other.url) {}

    void Execute() override {}
    bool GetIsNull() const override { return false; }
    std::string GetError() const override { return transport; }
    bool GetIsHttpError() const override { return http; }
    bool GetIsNetworkError() const override { return network; }
    std::string GetResultError() const override { return error; }
    const std::string& GetUrl() const override { return url; }
};

// One call the pages made: its name, its arguments in order, and how to answer it.
struct FakeCall {
    std::string name;
    std::vector<std::string> arguments;
    std::function<void(const FakeAnswer&)> answer;
};

class FakeScreensBackend final : public IScreensBackend {
public:
    void Login(const std::string& login, const std::string& password, const std::string& connectionKey,
               std::optional<std::string> qrData, LoginDone done) override {
        // An absent QR text is recorded as "(none)", which keeps it apart from an empty one. The
        // callback reads loginResult when the answer is given, not when the call is made, so a
        // test can fill it in between.
        Record("Login", {login, password, connectionKey, qrData.value_or("(none)")},
               [this, done](const FakeAnswer& a) { done(a, loginResult); });
    }
    void CreateAccount(const std::string& login, const std::string& password, Done done) override {
        Record("CreateAccount", {login, password}, done);
    }
    void ResendValidation(const std::string& login, Done done) override {
        Record("ResendValidation", {login}, done);
    }
    void ForgotPassword(const std::string& login, Done done) override {
        Record("ForgotPassword", {login}, done);
    }
    void ResetPassword(const std::string& login, const std::string& token, const std::string& password,
                       Done done) override {
        Record("ResetPassword", {login, token, password}, done);
    }
    void CreateProfile(const std::string& name, std::int32_t age, std::int32_t baseMetaLevel,
                       std::int32_t avatar, CreateProfileDone done) override {
        Record("CreateProfile",
               {name, std::to_string(age), std::to_string(baseMetaLevel), std::to_string(avatar)},
               [this, done](const FakeAnswer& a) { done(a, nextProfileId); });
    }
    void LoadAdditionalData(Profile& profile, std::function<void(bool)> done) override {
        Record("LoadAdditionalData", {std::to_string(profile.ID)},
               [done](const FakeAnswer& a) { done(!IScreensBackend::Failed(a)); });
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& call : calls)
            names.push_back(call.name);
        return names;
    }
    // Answers the last call still unanswered.
    void AnswerLast(const FakeAnswer& answer = FakeAnswer::Ok()) {
        // Looks at the newest entry only. A failed assertion here leaves this method but not the
        // test that called it.
        ASSERT_FALSE(calls.empty());
        ASSERT_TRUE(calls.back().answer) << calls.back().name << " was answered already";
        // The callback is taken out before it runs, which marks the call as answered. It may also
        // make a new call, and the growing vector could then move the stored entry from under a
        // function that is still running.
        auto answerIt = std::exchange(calls.back().answer, {});
        answerIt(answer);
    }

    std::vector<FakeCall> calls;
    QuillaneAPI::LoginResultBody loginResult;
    // Read when CreateProfile is answered and not advanced afterwards: a test that creates two
    // profiles with different ids has to change it in between.
    std::uint32_t nextProfileId = 500;

private:
    // Wraps done in one common signature, so that a plain Done and the lambdas that add a result
    // or reduce the answer to a bool are stored alike.
    template <typename F> void Record(std::string name, std::vector<std::string> arguments, F done) {
        calls.push_back({std::move(name), std::move(arguments), [done](const FakeAnswer& a) { done(a); }});
    }
};

class ScreensFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60;

    ScreensFixture() : ScreensFixture(1280, 800) {}
    // touch: the scripted pointer is a finger rather than the mouse.
    ScreensFixture(int width, int height, bool touch = false)
        : platform(engine, {width, height, QUILLANE_TEST_CONTENT_DIR, 1, touch}) {}

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillane-screens-XXXXXX").string();
        // mkdtemp replaces the six X in place and creates the folder, hence the writable string
        // and the copy into folder only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        DataFolder::Override(folder);
        // Nothing listens there: the account's own calls fail at once and never reach a real server.
        SettingsStore::Main().SetString(AppSettings::BackendBaseUrl, "http://127.0.0.1:9/");
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        AudioClip::RegisterResourceLoader(); // as the game's composition does: the pages speak
        CreateAccountForm::LastPassword.clear();
        Account::Reset();
        // Has to follow Reset; a test that resets the account again attaches the navigator again
        // too.
        Account::Singleton().SetNavigator(navigator);
        ScreensBackend::Set(backend);
        SceneManager::RegisterScene(std::string(SceneLabel::Home), &BuildAccountHomeScene);
        StartApplicationServices();
        StartBackendServices();
        Analytics::Instance().tracked.Subscribe(
            [this](const AnalyticsEvent& e) { events.push_back(e.name); });
    }
    void TearDown() override {
        ScreensBackend::Set(nullptr);
        CreateAccountForm::LastPassword.clear();
        Account::Reset();
        DataFolder::Override({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The connection watch sees the network as `online` says, not as the machine has it.
    void OpenHome(int frames = 2) {
        SceneManager::LoadScene(SceneLabel::Home);
        // Set before the frames below run. The lambda reads online at each query, so a test can
        // cut and restore the network later by changing the field.
        if (auto* checker = GameObject::FindObjectOfType<ConnectionChecker>())
            checker->isReachable = [this] { return online; };
        platform.RunFrames(frames);
    }
    Home& home() { return *GameObject::FindObjectOfType<Home>(); }
    EHomePage page() { return home().currentPage(); }
    template <typename T> T& Page() { return *GameObject::FindObjectOfType<T>(true); }

    GameObject& Object(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        // Throws rather than returning null, so a tap or lookup on an object that is missing or
        // not active ends the test with its name in the report.
        if (!object) throw std::runtime_error("no active object " + name);
        return *object;
    }
    void Tap(const std::string& name) {
        const Rect r = static_cast<RectTransform&>(Object(name).transform()).worldRect();
        platform.Tap(r.center());
    }
    // Taps the field and types into it.
    void Type(const std::string& field, const std::string& text) {
        // The tap gives the field the focus, and typing goes to whatever has it.
        Tap(field);
        platform.TypeText(text);
        platform.Step();
    }
    std::string TextOf(const std::string& name) { return Object(name).GetComponent<Text>()->text(); }
    InputField& Field(const std::string& name) { return *Object(name).GetComponent<InputField>(); }
    // Rounds to the nearest frame: 3 seconds give 180 frames and 3.5 give 210, even if the
    // division lands just under the whole number.
    void Wait(double seconds) { platform.RunFrames(static_cast<int>(seconds / Frame + 0.5)); }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    static QuillaneAPI::ProfileBody ProfileBody(std::uint32_t id, std::string name, int age = 5,
                                                int avatar = 0) {
        QuillaneAPI::ProfileBody body;
        body.id = id;
        body.name = std::move(name);
        body.age = age;
        body.avatar = avatar;
        return body;
    }
    // A signed-in account with these children, as a sign-in would leave it.
    void SignedIn(std::vector<QuillaneAPI::ProfileBody> profiles) {
        QuillaneAPI::LoginResultBody answer;
        answer.id = 7;
        answer.connectionKey = "key-7";
        answer.profiles = std::move(profiles);
        // Starts the session directly, without a Login on the fake backend. The id and the key
        // appear both as arguments and in the answer, with the same values.
        Account::Singleton().StartSession(7, "parent@example.fr", "", "key-7", answer);
    }

    std::filesystem::path folder;
    // Declared before platform, whose construction uses it, and so destroyed after it.
    Engine engine;
    HeadlessPlatform platform;
    std::shared_ptr<FakeScreensBackend> backend = std::make_shared<FakeScreensBackend>();
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
    std::vector<std::string> events;
    bool online = true;
};

} // namespace Quillane::Testing
