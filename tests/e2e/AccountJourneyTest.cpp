// A family's first evening with the game, and the next morning: from a fresh install to the hub,
// through the real pages, the real account and a real server (validating accounts at once, as the
// local run does), then a second run on the same settings folder that signs in by itself.

#include "ApiClient.h"
#include "FakeCameras.h"
#include "QrPicture.h"
#include "ServerProcess.h"

#include "app/AppSettings.h"
#include "app/Home.h"
#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"
#include "composition/Composition.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "platform/media/PictureCameraSource.h"
#include "screens/CreateAccountForm.h"
#include "screens/ParentalGate.h"
#include "screens/ScreensBackend.h"
#include "screens/SignInQrView.h"
#include "wire/IdBodies.h"
#include "wire/ProfileBodies.h"
#include "wire/SignInQrBodies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Quillane::Testing {
namespace {

namespace fs = std::filesystem;

// One run of the game: a fresh engine with every scene, the account pages and the backend client,
// on a headless screen, with its settings in `folder`.
class GameRun {
public:
    GameRun(const fs::path& folder, const std::string& server) {
        DataFolder::Override(folder);
        SettingsStore::Main().SetString(AppSettings::BackendBaseUrl, server);
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        CreateAccountForm::LastPassword.clear();
        Account::Reset();
        ScreensBackend::Set(nullptr);
        ComposeGame();
        SceneManager::LoadScene(SceneLabel::Home);
        platform.RunFrames(2);
    }
    ~GameRun() { Account::Reset(); }

    // Frames until `done` holds, letting the sockets answer; false after twenty real seconds.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            HttpClient::Main().Wait(std::chrono::milliseconds(5));
            platform.Step();
        }
        return true;
    }
    bool UntilPage(EHomePage page) {
        return Until([&] {
            auto* home = GameObject::FindObjectOfType<Home>();
            return home && home->currentPage() == page;
        });
    }
    bool Idle() {
        return Until(
            [] { return !WebAPI::Instance().CurrentRequest() && WebAPI::Instance().QueuedCount() == 0; });
    }
    void Tap(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        platform.Tap(static_cast<RectTransform&>(object->transform()).worldRect().center());
    }
    void Type(const std::string& field, const std::string& text) {
        Tap(field);
        platform.TypeText(text);
        platform.Step();
    }
    std::string TextOf(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        return object && object->GetComponent<Text>() ? object->GetComponent<Text>()->text()
                                                      : "(" + name + " not shown)";
    }
    EHomePage Page() { return GameObject::FindObjectOfType<Home>()->currentPage(); }

    Engine engine;
    HeadlessPlatform platform{engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false}};
};

class AccountJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillane-journey-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
    }
    void TearDown() override {
        DataFolder::Override({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The parent types a year of birth of an adult on the gate's pad.
    static void PassTheGate(GameRun& game) {
        ParentalGate* gate = ParentalGate::Singleton();
        ASSERT_TRUE(gate && gate->IsShown());
        for (const char* key : {"Key1", "Key9", "Key8", "Key5"})
            game.Tap(key);
        ASSERT_FALSE(gate->IsShown());
    }
    static void CreateProfile(GameRun& game, const std::string& name, const std::string& age,
                              bool chooseLevel) {
        ASSERT_TRUE(game.UntilPage(EHomePage::ProfileEdition));
        game.Type("FirstName", name);
        game.Tap("NameSubmit");
        game.Tap("Age" + age);
        game.Tap("Avatar1");
        game.Tap("AgeSubmit");
        if (chooseLevel) {
            game.Tap("MetaLevel1");
            game.Tap("MetaLevelSubmit");
        }
        ASSERT_TRUE(game.UntilPage(EHomePage::ProfileSelection)) << game.TextOf("Message");
    }

    ServerProcess server{ServerProcess::Options{.dev = true}};
    fs::path folder;
    std::string url;
};

TEST_F(AccountJourneyTest, FromAFreshInstallToTheHubThenSignedInByItselfNextTime) {
    {
        GameRun game(folder, url);
        ASSERT_EQ(game.Page(), EHomePage::Welcome);
        game.Tap("SignInButton");
        ASSERT_EQ(game.Page(), EHomePage::SignIn);
        game.Tap("GoToCreateAccountButton");
        ASSERT_EQ(game.Page(), EHomePage::CreateAccount);
        game.Type("CreateEmail", "famille.martin@example.fr");
        game.Type("CreatePassword", "Fenouil-2026!");
        game.Tap("CreateAccountButton");
        ASSERT_TRUE(game.Until([] { return GameObject::Find("ValidateScreen") != nullptr; }))
            << game.TextOf("AlertText");

        // The parent opens the mail (validated at once by the development server) and comes back.
        game.engine.NotifyFocus(false);
        game.engine.NotifyFocus(true);
        ASSERT_TRUE(game.UntilPage(EHomePage::SignIn));
        ASSERT_TRUE(game.Until([] { return Account::Singleton().HasSession; })) << game.TextOf("Message");
        EXPECT_EQ(Account::Singleton().Login, "famille.martin@example.fr");

        // No child yet: the first profile at once; the second behind the parental gate.
        CreateProfile(game, "Zoé", "4", false);
        game.Tap("NewProfileButton");
        PassTheGate(game);
        CreateProfile(game, "Léo", "6", true);
        ASSERT_EQ(Account::Singleton().ProfilesCount(), 2u);
        EXPECT_EQ(Account::Singleton().profiles[0]->BaseMetaLevel, 0);
        EXPECT_EQ(Account::Singleton().profiles[1]->BaseMetaLevel, 1);

        game.Tap("ProfileSlot1");
        ASSERT_TRUE(game.Until([] { return SceneManager::GetActiveScene().name() == SceneLabel::Skate; }))
            << game.TextOf("ProfileError");
        ASSERT_NE(Account::Singleton().CurrentProfile(), nullptr);
        EXPECT_EQ(Account::Singleton().CurrentProfile()->Name, "Léo");
        EXPECT_NE(Account::Singleton().ProfileSessionId, 0u);
        game.Idle();
    }
    {
        // The next morning: the same device, nothing typed.
        GameRun game(folder, url);
        EXPECT_EQ(game.Page(), EHomePage::SignIn);
        ASSERT_TRUE(game.Until([] { return Account::Singleton().HasSession; })) << game.TextOf("Message");
        ASSERT_TRUE(game.UntilPage(EHomePage::ProfileSelection));
        ASSERT_EQ(Account::Singleton().ProfilesCount(), 2u);
        EXPECT_EQ(Account::Singleton().profiles[0]->Name, "Zoé");
        EXPECT_EQ(game.TextOf("SignInEmail"), "(SignInEmail not shown)");
        game.Idle();
    }
}

TEST_F(AccountJourneyTest, ASignInQrCodeOpensTheAccountAndItsChildOnANewDevice) {
    // The family's phone: an account with one child, and a sign-in code for that child.
    ApiClient api(server.Port());
    const QuillaneAPI::LoginBody credentials("famille.durand@example.fr", "Fenouil-2026!", "", "");
    ASSERT_EQ(api.Post<QuillaneAPI::ErrorBody>("/api/createAccount.php", credentials).status, 200);
    QuillaneAPI::ProfileAndLoginBody child;
    child.login = credentials.login;
    child.password = credentials.password;
    child.name = "Inès";
    child.age = 5;
    const auto made = api.Post<QuillaneAPI::UintIdBody>("/api/createProfile.php", child);
    ASSERT_EQ(made.status, 200) << made.result.error;
    QuillaneAPI::SignInQrCreateBody ask;
    static_cast<QuillaneAPI::LoginBody&>(ask) = credentials;
    ask.profileId = made.result.id;
    const auto code = api.Post<QuillaneAPI::SignInQrResultBody>("/api/createSignInQr.php", ask);
    ASSERT_EQ(code.status, 200) << code.result.error;
    const fs::path picture = folder / "phone-screen.png";
    ASSERT_TRUE(WriteQrPicture(picture, code.result.qrData));

    // A new tablet films the phone's screen from the sign-in page.
    GameRun game(folder / "tablet", url);
    game.Tap("SignInButton");
    auto* view = GameObject::FindObjectOfType<SignInQrView>(true);
    ASSERT_NE(view, nullptr);
    view->cameras = std::make_shared<FakeCameras>(
        [] { return 1; }, [picture](int) { return std::make_unique<PictureCameraSource>(picture); });
    game.Tap("QrSignInButton");
    ASSERT_TRUE(game.Until([] { return Account::Singleton().HasSession; })) << game.TextOf("Message");
    EXPECT_EQ(Account::Singleton().Login, "famille.durand@example.fr");
    // The child of the code is chosen by itself and the hub opens.
    ASSERT_TRUE(game.Until([] { return SceneManager::GetActiveScene().name() == SceneLabel::Skate; }));
    EXPECT_EQ(Account::Singleton().CurrentProfile()->Name, "Inès");
    game.Idle();
}

} // namespace
} // namespace Quillane::Testing
