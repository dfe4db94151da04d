/*
 * Simulates one family using the server through its HTTP API: it signs up, then plays rounds of
 * levels, and writes down what the server acknowledged. The requests go through `Post`, which
 * spreads them over the server instances, times the successes and notes a write that got no
 * answer. `SignUp` comes first, since the rounds need the key and the profile id it obtains. The
 * ledger is updated only after a 200, so it can later be checked against the database. A step that
 * fails ends the method at once with false.
 */
#include "FamilyPlayer.h"

#include "wire/IdBodies.h"
#include "wire/InventoryBodies.h"
#include "wire/LevelSessionBodies.h"
#include "wire/LoginResultBody.h"
#include "wire/ProfileBodies.h"
#include "wire/ProfileSessionBodies.h"

#include <algorithm>

namespace Quillane::Testing {

namespace {

constexpr const char* PASSWORD = "Lecture-2026";
// A complete round thus ends 3 levels, records 3 x 2 = 6 mistakes and closes 1 sequence.
constexpr int LEVELS_PER_SEQUENCE = 3;
constexpr int MISTAKES_PER_LEVEL = 2;

// A body that does not parse gives a default-built value instead of an exception, so `Post` still
// treats the 200 as an acknowledgement.
template <class T> T Unpacked(const std::string& text) {
    try {
        return Parse<T>(text);
    } catch (const std::exception&) {
        return T{};
    }
}

// Adds to what is already there, so an item granted by a level and again by the sequence is
// counted with both quantities.
void Add(FamilyLedger& ledger, const std::vector<QuillaneAPI::RewardInfo>& rewards) {
    for (const auto& reward : rewards)
        ledger.granted[{reward.type, reward.id}] += reward.quantity;
}

} // namespace

FamilyPlayer::FamilyPlayer(std::vector<int> ports, std::string email) : _email(std::move(email)) {
    UseInstances(ports);
}

// Replaces the clients but keeps the key, the ledger and the turn, so a family can go on playing
// against restarted servers. At least one port is needed, as `Post` takes the turn modulo the
// number of clients.
void FamilyPlayer::UseInstances(const std::vector<int>& ports) {
    _clients.clear();
    for (int port : ports)
        _clients.push_back(std::make_unique<ApiClient>(port));
}

// Copies the current key into the body, so it must be called after signing in and not kept across
// a new sign-in.
template <class TBody> TBody FamilyPlayer::Credentials(TBody body) const {
    body.login = _email;
    body.connectionKey = _key;
    return body;
}

// Sends to the next instance in turn; true on a 200, with `result` parsed.
template <class TResult, class TBody>
bool FamilyPlayer::Post(const std::string& path, const TBody& body, TResult& result, Kind kind) {
    // With two instances, successive requests go to 0, 1, 0, 1: a session created on one may be
    // continued on the other, which works only if they share their state.
    ApiClient& client = *_clients[_next++ % _clients.size()];
    const auto start = std::chrono::steady_clock::now();
    const RawAnswer answer = client.PostRaw(path, Serialize(body), _key);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (answer.status != 200) {
        ++_errors;
        // Status 0 means no answer came, so the write may or may not have been applied. Another
        // error status is an answer and leaves no doubt, and a read changes nothing the ledger
        // follows. The first doubtful write is kept if others follow.
        if (answer.status == 0 && kind == Kind::Write && _ledger.inDoubt.empty()) _ledger.inDoubt = path;
        return false;
    }
    // Successes only: the time taken by an error or a lost connection would distort the latencies.
    _latencies.push_back(elapsed.count());
    result = Unpacked<TResult>(answer.body);
    return true;
}

bool FamilyPlayer::SignUp() {
    QuillaneAPI::ErrorBody created;
    if (!Post("/api/createAccount.php", QuillaneAPI::LoginBody(_email, PASSWORD, "", std::nullopt), created))
        return false;
    // Has to come before the profile is created, because `Credentials` sends the key obtained
    // here.
    if (!SignInByPassword()) return false;
    QuillaneAPI::ProfileAndLoginBody child = Credentials(QuillaneAPI::ProfileAndLoginBody{});
    child.name = "Léa";
    child.age = 5;
    child.avatar = 1;
    QuillaneAPI::UintIdBody profile;
    if (!Post("/api/createProfile.php", child, profile)) return false;
    _ledger.profileId = profile.id;
    return true;
}

bool FamilyPlayer::SignInByPassword() {
    QuillaneAPI::LoginResultBody login;
    if (!Post("/api/login.php", QuillaneAPI::LoginBody(_email, PASSWORD, "", std::nullopt), login))
        return false;
    _key = login.connectionKey;
    return true;
}

bool FamilyPlayer::SignInByKey() {
    QuillaneAPI::LoginResultBody login;
    if (!Post("/api/login.php", QuillaneAPI::LoginBody(_email, "", _key, std::nullopt), login)) return false;
    // The key in the answer replaces the one just sent. On a failure the old key is kept, for
    // another attempt.
    _key = login.connectionKey;
    return true;
}

bool FamilyPlayer::SignInAgain() {
    // The password is tried only when the key fails, so a family whose key is no longer accepted
    // can still come back.
    return SignInByKey() || SignInByPassword();
}

bool FamilyPlayer::PlayLevel(int position) {
    QuillaneAPI::NextLevelGetBody next;
    next.profileId = _ledger.profileId;
    // Set for the opening level of a sequence only.
    next.firstLevel = position == 0;
    QuillaneAPI::NextLevelResultBody chosen;
    if (!Post("/api/nextLevel.php", next, chosen, Kind::Read)) return false;

    QuillaneAPI::LevelSessionBody start = Credentials(QuillaneAPI::LevelSessionBody{});
    start.profileId = _ledger.profileId;
    // A child who mastered the whole method replays its first level (the server ships no level 0).
    const bool mastered = chosen.type < 0 || chosen.index < 0;
    start.levelType = mastered ? 0 : chosen.type;
    start.levelIndex = mastered ? 1 : chosen.index;
    QuillaneAPI::UlongIdBody session;
    if (!Post("/api/createLevelSession.php", start, session)) return false;

    for (int m = 0; m < MISTAKES_PER_LEVEL; ++m) {
        QuillaneAPI::MistakeBody mistake = Credentials(QuillaneAPI::MistakeBody{});
        mistake.sessionId = session.id;
        mistake.step = static_cast<uint32_t>(m + 1);
        mistake.time = 5 * (m + 1);
        mistake.description = "b pour d";
        QuillaneAPI::ErrorBody ok;
        if (!Post("/api/createMistake.php", mistake, ok)) return false;
        // Counted one at a time after each 200: if the second mistake fails, the ledger still
        // holds the first.
        ++_ledger.mistakes[session.id];
    }

    QuillaneAPI::LevelSessionUpdateBody end = Credentials(QuillaneAPI::LevelSessionUpdateBody{});
    end.profileId = _ledger.profileId;
    end.sessionId = session.id;
    end.duration = 40;
    end.durationScore = 40;
    // Asks for rewards, so that the inventory has grants to compare with the ledger.
    end.allowRewards = true;
    QuillaneAPI::LevelSessionUpdateResultBody ended;
    if (!Post("/api/updateLevelSession.php", end, ended)) return false;
    // A level abandoned before this point stays out of the ended sessions, though its acknowledged
    // mistakes remain in the ledger.
    _ledger.endedSessions.insert(session.id);
    Add(_ledger, ended.rewards);
    return true;
}

// Plays one whole visit: sign in, open a profile session, play a sequence, use one consumable,
// leave. That makes 21 requests, or 22 when there is a consumable to use: 5 for each of the 3
// levels and 6 or 7 around them. A round cut short is not resumed, and its open sessions stay
// open.
bool FamilyPlayer::PlayRound() {
    if (!SignInByKey()) return false;
    QuillaneAPI::ProfileSessionCreateBody open = Credentials(QuillaneAPI::ProfileSessionCreateBody{});
    open.profileId = _ledger.profileId;
    open.deviceUuid = "load-" + _email;
    QuillaneAPI::UlongIdBody profileSession;
    if (!Post("/api/createProfileSession.php", open, profileSession)) return false;

    QuillaneAPI::CreateLevelSequenceBody sequenceStart = Credentials(QuillaneAPI::CreateLevelSequenceBody{});
    sequenceStart.profileId = _ledger.profileId;
    QuillaneAPI::UlongIdBody sequence;
    if (!Post("/api/createLevelSequence.php", sequenceStart, sequence)) return false;
    // The sequence is closed only after its three levels have been acknowledged.
    for (int position = 0; position < LEVELS_PER_SEQUENCE; ++position)
        if (!PlayLevel(position)) return false;
    QuillaneAPI::UpdateLevelSequenceBody close = Credentials(QuillaneAPI::UpdateLevelSequenceBody{});
    close.profileId = _ledger.profileId;
    close.sequenceId = sequence.id;
    QuillaneAPI::UpdateLevelSequenceResultBody closed;
    if (!Post("/api/updateLevelSequence.php", close, closed)) return false;
    _ledger.closedSequences.insert(sequence.id);
    Add(_ledger, closed.rewards);

    QuillaneAPI::InventoryGetBody get;
    get.profileId = _ledger.profileId;
    QuillaneAPI::InventoryResultBody inventory;
    if (!Post("/api/inventory.php", get, inventory, Kind::Read)) return false;
    // Uses one unit of the first consumable in stock, then stops. With none in stock, the round
    // goes on without a use.
    for (const auto& row : inventory.inventory)
        if (row.item_type == "consumable" && row.quantity > 0) {
            QuillaneAPI::UseConsumableBody use = Credentials(QuillaneAPI::UseConsumableBody{});
            use.profileId = _ledger.profileId;
            use.consumableType = static_cast<int32_t>(row.item_id);
            // The request carries the change to the stock, hence -1, while the ledger counts units
            // used, hence the increment below.
            use.quantity = -1;
            QuillaneAPI::ErrorBody ok;
            if (!Post("/api/useConsumable.php", use, ok)) return false;
            ++_ledger.used[row.item_id];
            break;
        }

    QuillaneAPI::ProfileSessionUpdateBody leave = Credentials(QuillaneAPI::ProfileSessionUpdateBody{});
    leave.profileId = _ledger.profileId;
    leave.sessionId = profileSession.id;
    leave.closed = true;
    QuillaneAPI::ErrorBody left;
    // The profile session is not kept in the ledger, so nothing is recorded for it: the result
    // only tells whether the round ran to its end.
    return Post("/api/updateProfileSession.php", leave, left);
}

} // namespace Quillane::Testing
