/*
 * Exercises the account side of the storage (accounts, connection keys, mailed tokens, account
 * sessions) through `Accounts()`, with the same tests run on SQLite and on PostgreSQL. Times are
 * passed in as arguments around `NOW`, so a test can stand exactly on an expiry, one second before
 * it or one after, without waiting. Secrets are given to the storage as hashes. Within a test the
 * calls build on each other: a refused call is often followed by the same call made correctly,
 * which also proves that the refusal changed nothing.
 */
#include "StorageTest.h"

#include "security/Secrets.h"

#include <limits>

using namespace Quillane::Server;

namespace Quillane::Testing {
namespace {

// Adds nothing to `StorageTest`: it gives these tests a suite name of their own, which the macro
// below runs on both backends.
class AccountStorageTest : public StorageTest {};
QUILLANE_STORAGE_SUITE(AccountStorageTest);

TEST_P(AccountStorageTest, AccountsAreFoundByEmailAndIdAndAnEmailIsTakenOnce) {
    const auto id = Accounts().CreateAccount("lea@example.fr", "argon-hash", false, NOW);
    ASSERT_TRUE(id);
    EXPECT_FALSE(Accounts().CreateAccount("lea@example.fr", "other", true, NOW)) << "the e-mail is taken";

    const auto byEmail = Accounts().FindAccountByEmail("lea@example.fr");
    ASSERT_TRUE(byEmail);
    EXPECT_EQ(byEmail->id, *id);
    EXPECT_EQ(byEmail->passwordHash, "argon-hash");
    EXPECT_FALSE(byEmail->validated);
    EXPECT_FALSE(Accounts().FindAccountByEmail("LEA@example.fr")) << "addresses arrive normalized";
    // One creation succeeded and one was refused, so the next id must belong to nobody, the
    // refused duplicate included.
    EXPECT_FALSE(Accounts().FindAccount(*id + 1));

    Accounts().SetValidated(*id);
    Accounts().SetPasswordHash(*id, "new-hash");
    // Read again by id after the two writes, so that the checks see what was stored and not the
    // answer fetched before.
    const auto changed = Accounts().FindAccount(*id);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->validated);
    EXPECT_EQ(changed->passwordHash, "new-hash");
    EXPECT_EQ(changed->email, "lea@example.fr");
}

TEST_P(AccountStorageTest, ConnectionKeysExpireRotateAndGoWithANewPassword) {
    const uint32_t account = NewAccount("lea@example.fr");
    const uint32_t other = NewAccount("tom@example.fr");
    // Hashes are raw bytes: a zero byte must survive the round trip.
    const std::string key = std::string("\0\x01\xff", 3) + HashSecret("first");
    // The last argument is how many keys the account keeps. At 20, no key in this test can
    // disappear because of that cap.
    Accounts().AddConnectionKey(account, key, NOW, 20);

    // Reduces a lookup to an account id, with 0 for a refused key, so that the expectations below
    // read as who the key signs in.
    auto ownerOf = [&](const std::string& hash, int64_t issuedAfter, int64_t now = NOW) {
        const auto owner = Accounts().FindAccountByConnectionKey(hash, issuedAfter, now);
        return owner ? owner->account.id : 0u;
    };
    EXPECT_EQ(ownerOf(key, NOW - 10), account);
    EXPECT_EQ(ownerOf(key, NOW + 1), 0u) << "issued before the lifetime's start";
    EXPECT_EQ(ownerOf(std::string("\0\x01", 2), NOW - 10), 0u) << "a prefix of a key is not the key";

    const std::string next = HashSecret("second");
    // The last three arguments are the oldest issue time accepted, the current time and the end of
    // the old key's grace. The key was issued at NOW, so a limit of NOW + 1 refuses it and NOW -
    // 10 accepts it. Neither refusal may spend the key or store `next`, since the third call
    // succeeds with the same pair.
    EXPECT_FALSE(Accounts().ReplaceConnectionKey(other, key, next, NOW - 10, NOW + 5, NOW + 65))
        << "another account's key";
    EXPECT_FALSE(Accounts().ReplaceConnectionKey(account, key, next, NOW + 1, NOW + 5, NOW + 65))
        << "an expired key";
    EXPECT_TRUE(Accounts().ReplaceConnectionKey(account, key, next, NOW - 10, NOW + 5, NOW + 65));
    // The end of the grace is exclusive: with NOW + 65 as the end, the old key still works at NOW
    // + 64 and no longer at NOW + 65.
    EXPECT_EQ(ownerOf(key, NOW - 10, NOW + 64), account) << "the retired key, within its grace";
    EXPECT_EQ(ownerOf(key, NOW - 10, NOW + 65), 0u) << "the retired key, past its grace";
    EXPECT_FALSE(
        Accounts().ReplaceConnectionKey(account, key, HashSecret("third"), NOW - 10, NOW + 6, NOW + 66))
        << "a key refreshes once, even within its grace";
    // The new key dates from its replacement, NOW + 5, and a limit equal to the issue time still
    // accepts it.
    const auto owner = Accounts().FindAccountByConnectionKey(next, NOW + 5, NOW + 6);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->account.id, account);
    EXPECT_TRUE(owner->retiredPending);
    // Takes the new key's hash, not the retired one's. The lookup below is at NOW + 7, long before
    // the grace would end by itself at NOW + 65, so the refusal can come only from this call.
    Accounts().EndGrace(next);
    EXPECT_EQ(ownerOf(key, NOW - 10, NOW + 7), 0u) << "the new key was used: the old one is refused";
    EXPECT_FALSE(Accounts().FindAccountByConnectionKey(next, NOW + 5, NOW + 8)->retiredPending);

    Accounts().SetPasswordHash(account, "new-hash");
    EXPECT_EQ(ownerOf(next, NOW - 10), 0u) << "a new password revokes every key";
}

TEST_P(AccountStorageTest, AnAccountKeepsItsNewestKeys) {
    const uint32_t account = NewAccount("lea@example.fr");
    // `i / 2` issues keys 0 and 1 at NOW, 2 and 3 at NOW + 1, and 4 at NOW + 2. With a cap of 3,
    // keys 2, 3 and 4 remain.
    for (int i = 0; i < 5; ++i)
        Accounts().AddConnectionKey(account, HashSecret("key" + std::to_string(i)), NOW + i / 2, 3);
    // An oldest issue time of 0 accepts any age, so a key missing here was dropped by the cap and
    // not by its lifetime.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(
            Accounts().FindAccountByConnectionKey(HashSecret("key" + std::to_string(i)), 0, NOW).has_value(),
            i >= 2)
            << "key " << i << " (two keys share each second: the later one is the newer)";
}

TEST_P(AccountStorageTest, ATokenIsConsumedOnceForItsPurposeBeforeItExpires) {
    const uint32_t account = NewAccount("lea@example.fr");
    const std::string token = HashSecret("mailed");
    Accounts().AddToken(AccountTokenPurpose::SignInQr, token, account, 7, NOW + 600);

    // Neither a wrong purpose nor a late attempt may consume the token, because the same token
    // must still work just after. The expiry is exclusive: at exactly NOW + 600 it is already too
    // late.
    EXPECT_FALSE(Accounts().ConsumeToken(AccountTokenPurpose::PasswordReset, token, NOW))
        << "another purpose";
    EXPECT_FALSE(Accounts().ConsumeToken(AccountTokenPurpose::SignInQr, token, NOW + 600)) << "expired";
    const auto used = Accounts().ConsumeToken(AccountTokenPurpose::SignInQr, token, NOW);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->accountId, account);
    EXPECT_EQ(used->profileId, 7u);
    EXPECT_FALSE(Accounts().ConsumeToken(AccountTokenPurpose::SignInQr, token, NOW)) << "used already";
}

TEST_P(AccountStorageTest, AccountSessionsCloseOnceAndOnlyForTheirAccount) {
    const uint32_t account = NewAccount("lea@example.fr");
    const uint32_t other = NewAccount("tom@example.fr");
    // One device is saved twice with a newer system version, then linked together with a device
    // that was not saved here: neither the repeat nor the unknown identifier may throw.
    Accounts().SaveDevice(account, {"device-1", "Pixel", "Android 14", "phone", "Tablette", "android"}, NOW);
    Accounts().SaveDevice(account, {"device-1", "Pixel", "Android 15", "phone", "Tablette", "android"},
                          NOW + 1);
    Accounts().LinkDevice(account, "device-1", NOW + 2);
    Accounts().LinkDevice(account, "device-2", NOW + 2);

    const uint64_t session = Accounts().CreateAccountSession(account, "device-1", NOW);
    EXPECT_GE(session, uint64_t{1} << 62) << "ids are large, to keep clients exact on 64 bits";
    // The steps run in order on one session, and each depends on the state left by the previous
    // ones. If the other account's attempt closed the session, the fourth step would answer
    // AlreadyClosed instead of Updated. The largest `uint64_t` does not fit the signed 64-bit
    // integers of either database, and must still be answered NotFound rather than raise an error.
    const struct {
        uint32_t account;
        uint64_t session;
        bool closed;
        SessionUpdateResult expected;
    } steps[] = {
        {other, session, true, SessionUpdateResult::NotFound},
        {account, session + 1, false, SessionUpdateResult::NotFound},
        {account, std::numeric_limits<uint64_t>::max(), false, SessionUpdateResult::NotFound},
        {account, session, false, SessionUpdateResult::Updated},
        {account, session, true, SessionUpdateResult::Updated},
        {account, session, false, SessionUpdateResult::AlreadyClosed},
        {account, session, true, SessionUpdateResult::AlreadyClosed},
    };
    for (const auto& step : steps)
        EXPECT_EQ(Accounts().UpdateAccountSession(step.account, step.session, step.closed, NOW + 10),
                  step.expected)
            << "session " << step.session << " closed " << step.closed;
}

TEST_P(AccountStorageTest, DataOutlivesAReopeningThatMigratesNothingTwice) {
    const uint32_t account = NewAccount("lea@example.fr");
    Accounts().AddConnectionKey(account, HashSecret("key"), NOW, 20);
    // The first reopening meets a schema that is already in place, and the second one a database
    // that was itself reopened. The profile created at the end shows that writes still work too,
    // not just reads.
    Reopen();
    Reopen();
    EXPECT_EQ(Accounts().FindAccountByConnectionKey(HashSecret("key"), NOW, NOW)->account.id, account);
    EXPECT_EQ(Progress().CreateProfile(account, {0, "Léa", 5, 0, 0}, NOW, 4).has_value(), true);
}

} // namespace
} // namespace Quillane::Testing
