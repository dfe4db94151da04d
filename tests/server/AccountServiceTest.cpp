// The account rules that depend on time, driven in-process with a clock the test moves.

#include "app/ServerApp.h"
#include "http/ApiError.h"
#include "mail/OutboxMailSender.h"

#include "ManualClock.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace {

using namespace Quillane::Server;
using QuillaneAPI::LoginBody;

constexpr const char* PASSWORD = "Secret123!";

class OneProfileEach final : public ProfileDirectory {
public:
    std::vector<QuillaneAPI::ProfileBody> ProfilesOf(std::uint32_t accountId) override {
        return {QuillaneAPI::ProfileBody{accountId * 10, "Léa", 5, 0, 2}};
    }
};

class AccountServiceTest : public ::testing::Test {
protected:
    AccountServiceTest() {
        ServerConfig config;
        config.databasePath = (_directory / "db.sqlite").string();
        config.outboxDirectory = (_directory / "outbox").string();
        config.fastPasswordHashing = true;
        auto clock = std::make_unique<Quillane::Testing::ManualClock>();
        _clock = clock.get();
        _app = std::make_unique<ServerApp>(config, std::move(clock));
        _app->Context().profiles = &_profiles;
        _alice = _app->Accounts().AdminCreateAccount("alice@exemple.fr", PASSWORD, true);
        _bob = _app->Accounts().AdminCreateAccount("bob@exemple.fr", PASSWORD, true);
    }

    AccountService& Service() { return _app->Accounts(); }

    QuillaneAPI::LoginResultBody Login(const std::string& login, const std::string& password,
                                       const std::string& key = {}, const std::string& qr = {}) {
        return Service().Login(LoginBody(login, password, key, qr), _request);
    }

    std::string LastMailBody() {
        const auto files = OutboxMailSender::List(_directory / "outbox");
        if (files.empty()) return {};
        std::ifstream in(files.back());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void ExpectError(const std::function<void()>& call, const std::string& code) {
        try {
            call();
            ADD_FAILURE() << "no error, expected " << code;
        } catch (const ApiError& error) {
            EXPECT_EQ(error.code, code);
        }
    }

    Quillane::Testing::TemporaryDirectory _directory;
    Quillane::Testing::ManualClock* _clock = nullptr;
    OneProfileEach _profiles;
    std::unique_ptr<ServerApp> _app;
    RequestContext _request{"127.0.0.1", ""};
    std::uint32_t _alice = 0;
    std::uint32_t _bob = 0;
};

std::string DecodeBase64(const std::string& text) {
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                      nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    out.resize(length);
    return out;
}

TEST_F(AccountServiceTest, ASignInQrNamesTheAccountAndProfileAndServesOnce) {
    const std::string qr = Service().MakeSignInQr(_alice, _alice * 10);
    const std::string text = DecodeBase64(qr);
    EXPECT_EQ(text.substr(0, text.find('|', text.find('|') + 1) + 1),
              "alice@exemple.fr|" + std::to_string(_alice) + "|");
    EXPECT_NE(text.find("|" + std::to_string(_alice * 10) + "|"), std::string::npos);

    const auto result = Login("alice@exemple.fr", "", "", qr);
    EXPECT_EQ(result.id, _alice);
    EXPECT_FALSE(result.connectionKey.empty());
    ASSERT_EQ(result.profiles.size(), 1u);
    ExpectError([&] { Login("alice@exemple.fr", "", "", qr); }, "invalid_qr_data");
}

TEST_F(AccountServiceTest, ASignInQrIsRefusedWhenExpiredForeignOrMalformed) {
    const std::string expired = Service().MakeSignInQr(_alice, _alice * 10);
    _clock->Advance(10 * 60);
    ExpectError([&] { Login("alice@exemple.fr", "", "", expired); }, "invalid_qr_data");

    const std::string fresh = Service().MakeSignInQr(_alice, _alice * 10);
    ExpectError([&] { Login("bob@exemple.fr", "", "", fresh); }, "invalid_qr_data");
    for (const std::string bad : {"not base64 at all", "YWJj", "YXxifGN8ZHxl"})
        ExpectError([&] { Login("", "", "", bad); }, "invalid_qr_data");
    ExpectError([&] { Service().MakeSignInQr(_alice, _bob * 10); }, "profile_not_found");
}

TEST_F(AccountServiceTest, ConnectionKeysExpireAfterTheirLifetime) {
    const std::string key = Login("alice@exemple.fr", PASSWORD).connectionKey;
    EXPECT_EQ(_app->Context().auth.RequireBearer({"127.0.0.1", key}).id, _alice);
    _clock->Advance(_app->Config().connectionKeyLifetimeSeconds + 1);
    ExpectError([&] { _app->Context().auth.RequireBearer({"127.0.0.1", key}); }, "invalid_connection_key");
    ExpectError([&] { Login("alice@exemple.fr", "", key); }, "invalid_connection_key");
}

TEST_F(AccountServiceTest, AnAccountKeepsOnlyItsNewestKeys) {
    const std::string first = Login("alice@exemple.fr", PASSWORD).connectionKey;
    std::string last;
    for (std::size_t i = 0; i < _app->Config().connectionKeysPerAccount; ++i)
        last = Login("alice@exemple.fr", PASSWORD).connectionKey;
    ExpectError([&] { _app->Context().auth.RequireBearer({"127.0.0.1", first}); }, "invalid_connection_key");
    EXPECT_EQ(_app->Context().auth.RequireBearer({"127.0.0.1", last}).id, _alice);
}

TEST_F(AccountServiceTest, APasswordResetCodeExpires) {
    Service().ForgotPassword({"alice@exemple.fr"}, _request);
    std::smatch match;
    const std::string mail = LastMailBody();
    ASSERT_TRUE(std::regex_search(mail, match, std::regex("Code : ([0-9]+)")));
    _clock->Advance(_app->Config().resetCodeLifetimeSeconds);
    ExpectError(
        [&] {
            Service().ResetPassword({"alice@exemple.fr", match[1], "Nouveau123!"}, _request);
        },
        "invalid_token");
}

TEST_F(AccountServiceTest, AValidationLinkExpires) {
    Service().CreateAccount(LoginBody("claire@exemple.fr", PASSWORD, "", std::nullopt), _request);
    std::smatch match;
    const std::string mail = LastMailBody();
    ASSERT_TRUE(std::regex_search(mail, match, std::regex("token=([A-Za-z0-9_-]+)")));
    _clock->Advance(_app->Config().validationLifetimeSeconds);
    EXPECT_NE(Service().ValidateFromLink(match[1]).find("expiré"), std::string::npos);
    ExpectError([&] { Login("claire@exemple.fr", PASSWORD); }, "not_validated");
}

TEST_F(AccountServiceTest, TheFailureWindowEndsAfterItsLength) {
    for (int i = 0; i < _app->Config().loginFailuresPerEmail; ++i)
        ExpectError([&] { Login("alice@exemple.fr", "Wrong123!"); }, "password_incorrect");
    ExpectError([&] { Login("alice@exemple.fr", PASSWORD); }, "too_many_attempts");
    _clock->Advance(_app->Config().loginWindowSeconds);
    EXPECT_EQ(Login("alice@exemple.fr", PASSWORD).id, _alice);
}

} // namespace
