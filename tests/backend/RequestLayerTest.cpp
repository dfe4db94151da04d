// The JSON request layer and its queue against scripted peers: exact bodies and headers, the order of
// the queue, pooling, default results, and the misbehaving peers a real server would not be
// (an HTML error page, a hang, a dropped connection).

#include "BackendRig.h"
#include "BackendStub.h"

#include "app/Analytics.h"
#include "backend/AccountErrorTexts.h"
#include "backend/ConnectionKeyStore.h"
#include "backend/MiniGameAnalytics.h"
#include "platform/core/LogCapture.h"

#include <boost/json.hpp>

namespace {

using namespace Quillane;
using namespace QuillaneAPI;
using Quillane::Testing::BackendRig;
using Quillane::Testing::BackendStub;
using Quillane::Testing::DroppingPeer;
using namespace std::chrono_literals;

// For tests that care about single fields. A body that is not JSON makes parse throw, which fails
// the test.
boost::json::object BodyOf(const Quillane::Testing::SeenRequest& seen) {
    return boost::json::parse(seen.body).as_object();
}

class RequestLayerTest : public ::testing::Test {
protected:
    // Declared before the rig, which needs its URL. Destruction runs in reverse, so the rig is
    // taken down while the peer still exists.
    BackendStub _peer;
    BackendRig _rig{_peer.BaseUrl()};
};

TEST_F(RequestLayerTest, ACallPostsItsJsonToTheBaseUrlWithTheProtocolHeaders) {
    auto request = WebAPI::Instance().ResetPassword("a@b.fr", "123456", "Nouveau1!");
    ASSERT_TRUE(_rig.PumpUntilIdle());

    const auto seen = _peer.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/api/resetPassword.php");
    // Comparing the raw text also pins the order of the fields and the absence of spaces, which a
    // parsed comparison would let pass.
    EXPECT_EQ(seen[0].body, R"({"login":"a@b.fr","token":"123456","password":"Nouveau1!"})");
    EXPECT_EQ(seen[0].Header("Accept"), "application/json");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].Header("User-Agent"), "Quillane/0.1");
    // An Expect header would ask the server for an interim answer before the body is sent.
    EXPECT_FALSE(seen[0].HasHeader("Expect"));
    EXPECT_FALSE(seen[0].HasHeader("Authorization")); // no key stored yet
}

TEST_F(RequestLayerTest, AStoredKeyTravelsAsBearerTokenAndInTheCredentialsOfTheCall) {
    ConnectionKeyStore::Set("cle-du-jour");
    // Account::ConnectionKey() returns the stored key, so this call carries it twice: in the
    // header and in the body.
    WebAPI::Instance().Login("a@b.fr", "", Account::ConnectionKey(), std::nullopt);
    WebAPI::Instance().CreateAccount("a@b.fr", "Secret123!");
    WebAPI::Instance().ResendValidation("a@b.fr");
    WebAPI::Instance().Login("", "", "", std::string("quillane:qr/Zx9 é"));
    ASSERT_TRUE(_rig.PumpUntilIdle());

    const auto seen = _peer.Seen();
    ASSERT_EQ(seen.size(), 4u);
    // A sign-in by QR code sends the scanned text unchanged, with no key.
    EXPECT_EQ(seen[3].body, R"({"login":"","password":"","connectionKey":"","qrData":"quillane:qr/Zx9 é"})");
    // The header comes from the store for all four calls, even those whose body has an empty
    // connectionKey.
    for (const auto& call : seen)
        EXPECT_EQ(call.Header("Authorization"), "Bearer cle-du-jour") << call.path;
    EXPECT_EQ(seen[0].body, R"({"login":"a@b.fr","password":"","connectionKey":"cle-du-jour","qrData":""})");
    // Account creation and validation mails never carry the stored key.
    EXPECT_EQ(BodyOf(seen[1]).at("connectionKey"), "");
    EXPECT_EQ(BodyOf(seen[2]).at("connectionKey"), "");
    EXPECT_EQ(BodyOf(seen[2]).at("password"), "");
}

TEST_F(RequestLayerTest, ACallQueuedBehindAKeyRenewalLeavesWithTheNewKey) {
    ConnectionKeyStore::Set("ancienne");
    WebAPI::Instance().GetAdvices(); // in flight: the next calls wait in the queue
    // This call is queued with the key stored now, "ancienne", which is out of date by the time it
    // leaves. The sign-in after it passes a key that never was the stored one, so the two cases
    // can be told apart.
    WebAPI::Instance().UseConsumable("a@b.fr", "", Account::ConnectionKey(), 7, 1, -1);
    WebAPI::Instance().Login("a@b.fr", "", "la-sienne", std::nullopt);
    ConnectionKeyStore::Set("nouvelle"); // the renewal's answer lands meanwhile
    ASSERT_TRUE(_rig.PumpUntilIdle());

    const auto seen = _peer.Seen();
    ASSERT_EQ(seen.size(), 3u);
    // Both the body and the header must show the renewed key, although the argument was read
    // before the renewal.
    EXPECT_EQ(BodyOf(seen[1]).at("connectionKey"), "nouvelle");
    EXPECT_EQ(seen[1].Header("Authorization"), "Bearer nouvelle");
    EXPECT_EQ(BodyOf(seen[2]).at("connectionKey"), "la-sienne") << "a key given by the caller is its own";
}

TEST_F(RequestLayerTest, TheQueueSendsTheNextCallOnlyAfterTheAnswerBeforeIt) {
    std::vector<std::string> events;
    auto first = WebAPI::Instance().ForgotPassword("un@b.fr");
    auto second = WebAPI::Instance().ForgotPassword("deux@b.fr");
    auto third = WebAPI::Instance().GetAdvices();
    // Three calls were made, but the first is already in flight and is not counted as queued.
    EXPECT_EQ(WebAPI::Instance().QueuedCount(), 2u);
    // first and second share a type: the pool hands out distinct objects while both are in use.
    ASSERT_NE(first.get(), second.get());
    // The handler notes how many requests the peer has received at the moment it runs. A count of
    // 1 shows that the second call had not left before the first was handled.
    first->SubscribeOnce(
        [&](auto&) { events.push_back("first handled, peer saw " + std::to_string(_peer.Seen().size())); });
    first->SubscribeOnce([&](auto&) { events.push_back("first second handler"); });
    // The login in the request's own data tells the two calls of the same type apart.
    second->SubscribeOnce([&](auto& r) { events.push_back("second " + r.Data.login); });
    third->SubscribeOnce([&](auto&) { events.push_back("third"); });
    ASSERT_TRUE(_rig.PumpUntilIdle());

    // Handlers of one request run in the order they subscribed, and requests finish in the order
    // they were made.
    EXPECT_EQ(events, (std::vector<std::string>{"first handled, peer saw 1", "first second handler",
                                                "second deux@b.fr", "third"}));
    EXPECT_EQ(_peer.Paths(), (std::vector<std::string>{"/api/forgotPassword.php", "/api/forgotPassword.php",
                                                       "/api/getAdvices.php"}));
}

TEST_F(RequestLayerTest, AThrowingHandlerIsLoggedAndNeitherStallsTheQueueNorStopsTheFrame) {
    LogCapture log;
    WebAPI::Instance().GetAdvices(); // in flight at once: the queue subscribes to the next one later
    // This request is still waiting in the queue, so the test's handler is subscribed ahead of the
    // queue's own. The exception must not keep the queue's handler from running, or the call after
    // it would never be sent.
    auto throwing = WebAPI::Instance().ForgotPassword("a@b.fr");
    throwing->SubscribeOnce([](auto&) { throw std::runtime_error("handler fault"); });
    bool lastHandled = false;
    auto last = WebAPI::Instance().ResendValidation("a@b.fr");
    last->SubscribeOnce([&](auto&) { lastHandled = true; });
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_TRUE(lastHandled);
    // The exception does not reach the frame loop, but its text must still end up in the log.
    EXPECT_TRUE(log.Contains("handler fault"));
}

TEST_F(RequestLayerTest, APooledRequestIsReusedAndOnlyAHandlerThatStayedSubscribedRunsAgain) {
    using AdvicesRequest = JsonWebRequest<EmptyBody, GetAdvicesResultBody>;
    int careful = 0;
    int forgetful = 0;
    auto request = WebAPI::Instance().GetAdvices();
    request->SubscribeOnce([&](auto&) { ++careful; });
    // Subscribed directly to Completed, this handler stays on the object when it returns to the
    // pool, while SubscribeOnce drops its handler after one run.
    request->Completed.Subscribe([&](IJsonWebRequest&) { ++forgetful; }); // never unsubscribes
    ASSERT_TRUE(_rig.PumpUntilIdle());
    const std::size_t pooled = AdvicesRequest::PoolSize();
    EXPECT_GE(pooled, 1u);

    auto again = WebAPI::Instance().GetAdvices();
    // The test still holds its pointer to the first request, which does not stop the pool from
    // handing the object out again. A caller that keeps a request may therefore see it turn into
    // another call.
    EXPECT_EQ(again.get(), request.get()); // the same object, back from the pool
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_EQ(careful, 1);
    EXPECT_EQ(forgetful, 2); // the fault every handler must avoid
    // The handler refers to a local of this test and the pooled object can outlive it, so it is
    // removed before the local goes away.
    request->Completed.Clear();
}

TEST_F(RequestLayerTest, AnEmptyObjectGivesDefaultsAndAnEmptyBodyGivesNoResultWithoutAnError) {
    _peer.AnswerJson("{}");
    auto advices = WebAPI::Instance().GetAdvices();
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // An empty object is still a result: it is present, with each missing field at its default.
    ASSERT_TRUE(advices->Result.has_value());
    EXPECT_EQ(advices->Result->advice, "");
    EXPECT_EQ(advices->Result->error, "");
    EXPECT_FALSE(advices->GetIsHttpError());
    EXPECT_FALSE(advices->GetIsNetworkError());

    // Status 200 with no body at all, unlike the empty object above.
    _peer.Answer([](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    auto empty = WebAPI::Instance().GetNextLevel(*Profile::Create(), true);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // A missing body leaves Result empty without counting as an unreadable answer, so the modal
    // stays hidden. ResultOrDefault then supplies a default body, which callers can read without
    // checking first.
    EXPECT_FALSE(empty->Result.has_value());
    EXPECT_FALSE(_rig.modal().IsShown());
    EXPECT_EQ(empty->ResultOrDefault().type, -1); // (-1, -1): any level of any type
}

TEST_F(RequestLayerTest, SessionIdsAbove2To53SurviveTheRoundTrip) {
    // 2^53 + 1 is the first whole number a double cannot hold; passed through one,
    // 9007199254740993 would come back as 9007199254740992.
    constexpr std::uint64_t big = (1ull << 53) + 1;
    _peer.AnswerJson(R"({"error":"","id":9007199254740993})");
    auto request = WebAPI::Instance().CreateAccountSession("a@b.fr", "p", "");
    ASSERT_TRUE(_rig.PumpUntilIdle());
    ASSERT_TRUE(request->Result);
    EXPECT_EQ(request->Result->id, big);
    WebAPI::Instance().UpdateAccountSession("a@b.fr", "p", "", big, false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // The sent text is searched for the digits themselves, so no parsing in the test can hide a
    // rounding.
    EXPECT_NE(_peer.Seen().back().body.find("\"sessionId\":9007199254740993"), std::string::npos);
}

TEST_F(RequestLayerTest, AnalyticsEventsCarryTheIdsOfTheAccountAndProfileOrZero) {
    // No session exists yet, so both ids must go out as 0.
    Analytics::Instance().TrackEvent("application.start");
    ASSERT_TRUE(_rig.PumpUntilIdle());

    // From here the account id is known but no profile is current, so only profileId stays 0.
    _rig.account().StartSession(42, "a@b.fr", "p", "", LoginResultBody{});
    Analytics::Instance().TrackEvent("onboarding.skip.click",
                                     Analytics::GetEventParameter("skippedScreenId", "2"));
    ASSERT_TRUE(_rig.PumpUntilIdle());
    auto profile = Profile::Create(7, "Léa", 5);
    _rig.account().AddProfile(profile);
    // With a current profile, the two events below carry both ids, 42 and 7.
    _rig.account().SetCurrentProfile(profile, false);
    Analytics::Instance().TrackScreenVisit("Skate");
    MiniGameAnalytics::TrackStartEvent("Hangman", MiniGameAnalytics::LevelText("Han_0006", "HangmanData"));
    ASSERT_TRUE(_rig.PumpUntilIdle());

    std::vector<std::string> analytics;
    // Only analytics bodies are kept, so other calls sent along the way do not disturb the
    // comparison.
    for (const auto& seen : _peer.Seen())
        if (seen.path == "/api/analytics.php") analytics.push_back(seen.body);
    // The last literal uses the delimiter j because its text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    EXPECT_EQ(
        analytics,
        (std::vector<std::string>{
            R"({"type":"event","name":"application.start","accountId":0,"profileId":0,"parameters":[]})",
            R"({"type":"event","name":"onboarding.skip.click","accountId":42,"profileId":0,"parameters":[{"name":"skippedScreenId","value":"2"}]})",
            R"({"type":"screen","name":"Skate","accountId":42,"profileId":7,"parameters":[]})",
            R"j({"type":"event","name":"activity.start","accountId":42,"profileId":7,"parameters":[{"name":"level","value":"Han_0006 (HangmanData)"},{"name":"miniGame","value":"Hangman"}]})j"}));
}

// An intermediate server's HTML page cannot be read: the modal holds the queue (the error report too)
// until a retry reads, and the retry sends the same JSON to the same address.
TEST_F(RequestLayerTest, AnHtmlErrorPageShowsTheModalAndHoldsTheQueueUntilARetryReads) {
    ConnectionKeyStore::Set("cle-secrete-123");
    // The page echoes the request body, so the password and the key come back inside the
    // unreadable answer. Whatever quotes that answer, log or error report, has to leave them out.
    _peer.Answer([](const httplib::Request& request, httplib::Response& response) {
        response.status = 502;
        response.set_content("<html><body>Bad Gateway for " + request.body + "</body></html>", "text/html");
    });
    bool loginHandled = false;
    bool advicesHandled = false;
    LogCapture log;
    auto login = WebAPI::Instance().Login("a@b.fr", "MotDePasse!", "cle-secrete-123", std::nullopt);
    login->SubscribeOnce([&](auto&) { loginHandled = true; });
    auto advices = WebAPI::Instance().GetAdvices();
    advices->SubscribeOnce([&](auto&) { advicesHandled = true; });
    // Waits for the modal and not for an idle queue, since the queue cannot become idle while the
    // login is held.
    ASSERT_TRUE(_rig.Pump([&] { return _rig.modal().IsShown(); }));
    // Twenty more frames give a queue that failed to wait the time to send its next call.
    for (int frame = 0; frame < 20; ++frame) {
        HttpClient::Main().Wait(5ms);
        _rig.engine.Step(1.0 / 60);
    }

    EXPECT_FALSE(loginHandled);
    EXPECT_FALSE(advicesHandled);
    EXPECT_EQ(_peer.Seen().size(), 1u);              // nothing else left: the queue waits
    EXPECT_EQ(WebAPI::Instance().QueuedCount(), 2u); // the advices, then the error report
    // The failed login stays the current request, and Retry sends that same object again.
    EXPECT_EQ(WebAPI::Instance().CurrentRequest().get(), login.get());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("MotDePasse!"), std::string::npos) << line;
        EXPECT_EQ(line.find("cle-secrete-123"), std::string::npos) << line;
    }
    EXPECT_TRUE(log.Contains("/api/login.php : cannot parse response: <html>"));

    // The readable answer must be in place before Retry, or the second attempt would get the HTML
    // page again.
    _peer.AnswerJson(R"({"error":"","id":3,"connectionKey":"neuve","profiles":[]})");
    _rig.modal().Retry();
    EXPECT_FALSE(_rig.modal().IsShown());
    ASSERT_TRUE(_rig.PumpUntilIdle());

    EXPECT_TRUE(loginHandled);
    EXPECT_TRUE(advicesHandled);
    const auto seen = _peer.Seen();
    // The four are the failed login, its retry, the advices and the error report, in that order.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].path, seen[0].path);
    EXPECT_EQ(seen[1].body, seen[0].body);
    EXPECT_EQ(seen[2].path, "/api/getAdvices.php");
    EXPECT_EQ(seen[3].path, "/api/analytics.php");
    const auto report = BodyOf(seen[3]);
    EXPECT_EQ(report.at("name"), "application.error");
    const std::string message(report.at("parameters").as_array().at(0).as_object().at("value").as_string());
    EXPECT_EQ(report.at("parameters").as_array().at(0).as_object().at("name"), "exceptionMssage");
    // rfind with position 0 returns 0 only when the message starts with this text. The base URL
    // already ends in a slash, so the path is added without one.
    EXPECT_EQ(message.rfind(_peer.BaseUrl() + "api/login.php : cannot parse response: <html>", 0), 0u)
        << message;
    EXPECT_NE(message.find(" // reason : "), std::string::npos);
    EXPECT_EQ(message.find("MotDePasse!"), std::string::npos) << message;
    EXPECT_EQ(message.find("cle-secrete-123"), std::string::npos) << message;
}

TEST_F(RequestLayerTest, AJsonErrorAnswerReachesTheSubscribersWithoutTheModal) {
    // The status is an error but the body is readable JSON, and that is what sends it to the
    // subscribers and not to the modal.
    _peer.AnswerJson(R"({"error":"password_incorrect"})", 401);
    auto login = WebAPI::Instance().Login("a@b.fr", "faux", "", std::nullopt);
    std::string text;
    login->SubscribeOnce([&](auto& r) {
        EXPECT_TRUE(r.GetIsHttpError());
        EXPECT_FALSE(r.GetIsNetworkError());
        // If the handler never ran, text would stay empty and the comparison below would fail, so
        // the checks inside it cannot be skipped unnoticed.
        text = AccountErrorTexts::Login(r);
    });
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_EQ(text, "Mot de passe incorrect.");
    EXPECT_FALSE(_rig.modal().IsShown());
}

TEST_F(RequestLayerTest, AHangEndsAsANetworkErrorAtTheTimeOutAndTheQueueMovesOn) {
    // Short enough to expire well within the ten seconds that Pump allows. The rig's destructor
    // restores the default.
    BackendConfig::SetRequestTimeout(300ms);
    _peer.stub().Hold();
    // The script blocks on the server's side until Release, so the client gets no answer and only
    // its own time limit can end the call.
    _peer.Answer([this](const httplib::Request&, httplib::Response& response) {
        _peer.stub().WaitWhileHeld();
        response.set_content("{}", "application/json");
    });
    auto hanging = WebAPI::Instance().ForgotPassword("a@b.fr");
    std::string text;
    hanging->SubscribeOnce([&](auto& r) { text = AccountErrorTexts::ForgotPassword(r); });
    auto next = WebAPI::Instance().GetAdvices();
    bool nextHandled = false;
    next->SubscribeOnce([&](auto& r) { nextHandled = r.GetIsNetworkError(); });
    // The text is filled in by the handler, so a non-empty text marks the moment the first call
    // has failed.
    ASSERT_TRUE(_rig.Pump([&] { return !text.empty(); }));
    EXPECT_EQ(text, "Impossible de joindre le serveur. Veuillez vérifier votre connexion internet.");
    EXPECT_NE(hanging->GetError(), "");
    ASSERT_TRUE(_rig.PumpUntilIdle()); // the next call was sent and timed out too
    EXPECT_TRUE(nextHandled);
    // Lets the scripts still blocked in the server finish before the fixture is destroyed.
    _peer.stub().Release();
}

TEST_F(RequestLayerTest, ADroppedConnectionIsANetworkErrorWithTheTransportsText) {
    DroppingPeer dropping;
    // The rig has already stored the stub's address. Replacing the setting is enough, because the
    // base URL is read from it when a call is made.
    SettingsStore::Main().SetString(AppSettings::BackendBaseUrl, dropping.Url("/"));
    auto login = WebAPI::Instance().Login("a@b.fr", "p", "", std::nullopt);
    std::string text;
    login->SubscribeOnce([&](auto& r) { text = AccountErrorTexts::Login(r); });
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_TRUE(login->GetIsNetworkError());
    EXPECT_FALSE(login->GetIsHttpError());
    // A network failure at sign-in shows the general sentence followed by the transport's own
    // error in smaller type.
    EXPECT_EQ(text, std::string(AccountErrorTexts::CONNECT_FAILED) +
                        "\n<size=20>Erreur : " + login->GetError() + "</size>");
    // Without this check, an empty error would still satisfy the comparison above.
    EXPECT_FALSE(login->GetError().empty());
    EXPECT_FALSE(_rig.modal().IsShown());
}

TEST_F(RequestLayerTest, TheBaseUrlIsTheSettingWithASlashElseTheLocalServer) {
    // Stored without a trailing slash; one is added so that a path such as api/login.php can be
    // appended directly.
    SettingsStore::Main().SetString(AppSettings::BackendBaseUrl, "https://quillane.example/v1");
    EXPECT_EQ(WebAPI::BASE_URL(), "https://quillane.example/v1/");
    // With the key removed, the address falls back to the built-in local one.
    SettingsStore::Main().DeleteKey(AppSettings::BackendBaseUrl);
    EXPECT_EQ(WebAPI::BASE_URL(), "http://127.0.0.1:8642/");
}

} // namespace
