#pragma once

#include "ApiClient.h"
#include "FamilyLedger.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Testing {

// One simulated family playing through the real protocol, spreading its requests over the server
// instances it is given as a load balancer would: signs up once, then plays rounds (sign-in by
// key, a profile session, a sequence of three levels with mistakes, the sequence's rewards, the
// inventory and one consumable used). Keeps what the server acknowledged and the latency of
// every request.
class FamilyPlayer {
public:
    FamilyPlayer(std::vector<int> ports, std::string email);

    // Talks to these instances from now on (after a restart on other ports).
    void UseInstances(const std::vector<int>& ports);

    // Creates the account (the server validates at once in dev mode), signs in, adds a child.
    bool SignUp();
    // Plays one round; stops at the first request that fails and returns false.
    bool PlayRound();
    // Signs in again after a failure: by key, or by password when the failed request may have
    // retired the key (a sign-in by key trades it for a new one).
    bool SignInAgain();

    const FamilyLedger& Ledger() const { return _ledger; }
    const std::vector<double>& LatenciesMs() const { return _latencies; }
    int Errors() const { return _errors; }
    int Requests() const { return static_cast<int>(_latencies.size()) + _errors; }
    const std::string& Email() const { return _email; }

private:
    enum class Kind { Read, Write };
    template <class TResult, class TBody>
    bool Post(const std::string& path, const TBody& body, TResult& result, Kind kind = Kind::Write);
    template <class TBody> TBody Credentials(TBody body) const;
    bool SignInByKey();
    bool SignInByPassword();
    bool PlayLevel(int position);

    std::vector<std::unique_ptr<ApiClient>> _clients;
    std::size_t _next = 0;
    std::string _email;
    std::string _key;
    FamilyLedger _ledger;
    std::vector<double> _latencies;
    int _errors = 0;
};

} // namespace Quillane::Testing
