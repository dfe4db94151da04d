// quillane-load: N simulated families playing through the real protocol against one or two
// quillane-server instances on SQLite or PostgreSQL (a throw-away cluster), then an audit of the
// database against what the families were answered. Prints one result line.

#include "DatabaseAudit.h"
#include "FamilyPlayer.h"
#include "NginxProxy.h"
#include "PostgresCluster.h"
#include "ServerProcess.h"
#include "TemporaryDirectory.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

using namespace Quillane::Testing;

namespace {

// Defaults of a run without options. The numeric ranges and the storage names are enforced by the
// option checks in main(), so Run() doesn't test them again.
struct Settings {
    std::string storage = "sqlite"; // or postgresql
    int instances = 1;
    int families = 32;
    int rounds = 10;
    int serverWorkers = 0; // 0: the server's default
    bool nginx = false;    // the families talk to nginx in front of the instances
};

// Sorts no more than it needs: nth_element puts the wanted value in its place and leaves the rest
// in an unspecified order, which is why the vector is taken by non-const reference. The index is
// rounded down: with 200 values and a fraction of 0.99, 0.99 × 199 = 197.01 picks index 197.
// Calling it again on the same vector is fine, since the values themselves don't change.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

// Returns 0 when the audit finds no fault, 1 when a family can't sign up and 2 when the database
// disagrees with the answers or fails its integrity check. Locals are destroyed in reverse order,
// so the proxy stops first, then the servers, then the cluster and the directory they use. Keep
// the declarations in this order.
int Run(const Settings& settings) {
    TemporaryDirectory directory;
    std::unique_ptr<PostgresCluster> cluster;
    std::string database = (directory / "quillane.sqlite").string();
    if (settings.storage == "postgresql") {
        cluster = std::make_unique<PostgresCluster>();
        database = cluster->CreateDatabase();
    }

    ServerProcess::Options options;
    options.dev = true;
    options.logLevel = "warn";
    options.databasePath = database;
    // The simulated families all play from one machine, so they would share a single per-address
    // allowance of failed sign-ins.
    options.extraArguments = {"--content", QUILLANE_LOAD_CONTENT_DIR, "--login-failures-per-address",
                              "1000000"};
    if (settings.serverWorkers > 0)
        options.extraArguments.insert(options.extraArguments.end(),
                                      {"--workers", std::to_string(settings.serverWorkers)});
    std::vector<std::unique_ptr<ServerProcess>> servers;
    std::vector<int> ports;
    for (int i = 0; i < settings.instances; ++i) {
        servers.push_back(std::make_unique<ServerProcess>(options));
        ports.push_back(servers.back()->Port());
    }

    std::unique_ptr<NginxProxy> proxy;
    if (settings.nginx) {
        // The proxy is given the real instance ports before the list is replaced by its own, so
        // from here on the players know a single port.
        proxy = std::make_unique<NginxProxy>(directory / "nginx", ports);
        ports = {proxy->Port()};
    }

    std::vector<std::unique_ptr<FamilyPlayer>> players;
    for (int i = 0; i < settings.families; ++i) {
        // The index makes each login distinct. Sign-ups run one after another, before the clock
        // starts.
        players.push_back(std::make_unique<FamilyPlayer>(ports, "load" + std::to_string(i) + "@example.fr"));
        if (!players.back()->SignUp()) {
            std::cerr << "sign-up failed for family " << i << "\n";
            return 1;
        }
    }
    // Counts taken after the sign-ups and subtracted below, so that requests/s covers the rounds
    // alone.
    std::vector<int> requestsBefore;
    for (const auto& player : players)
        requestsBefore.push_back(player->Requests());

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> running;
    for (auto& player : players)
        running.emplace_back([&settings, family = player.get()] {
            // A failed round is not played again: the family signs in anew and goes on with the
            // next one, so the number of rounds stays bounded.
            for (int round = 0; round < settings.rounds; ++round)
                if (!family->PlayRound()) family->SignInAgain();
        });
    for (auto& thread : running)
        thread.join();
    // Read after the last join, so the throughput is measured over the time of the slowest family.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::vector<double> latencies;
    int requests = 0, errors = 0;
    std::vector<FamilyLedger> ledgers;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& all = players[i]->LatenciesMs();
        latencies.insert(latencies.end(), all.begin(), all.end());
        requests += players[i]->Requests() - requestsBefore[i];
        errors += players[i]->Errors();
        // The ledgers are collected here because the players are gone by the time the audit runs.
        ledgers.push_back(players[i]->Ledger());
    }
    players.clear(); // closes the kept-alive connections before the servers stop

    // The server processes are still up at this point; the joins above guarantee that no family is
    // still playing.
    DatabaseAudit audit(database);
    const AuditReport report = audit.Check(ledgers);
    const std::string integrity = audit.IntegrityCheck();
    for (const auto& fault : report.faults)
        std::cerr << "audit: " << fault << "\n";

    // One row of the table whose heading --header prints: a column added here needs its twin
    // there. The instance count and " behind nginx" share one cell.
    std::printf(
        "| %s | %d%s | %d | %d | %.0f | %.2f | %.2f | %d | %lld/%lld | %lld/%lld | %lld/%lld | %s |\n",
        settings.storage == "postgresql" ? "PostgreSQL" : "SQLite", settings.instances,
        settings.nginx ? " behind nginx" : "", settings.families, requests, requests / elapsed.count(),
        Percentile(latencies, 0.50), Percentile(latencies, 0.99), errors,
        static_cast<long long>(report.stored.levelSessionsEnded),
        static_cast<long long>(report.answered.levelSessionsEnded),
        static_cast<long long>(report.stored.mistakes), static_cast<long long>(report.answered.mistakes),
        static_cast<long long>(report.stored.rewardUnits),
        static_cast<long long>(report.answered.rewardUnits),
        report.faults.empty() && integrity == "ok" ? "exact" : "FAULTS");
    return report.faults.empty() && integrity == "ok" ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Simulated families against quillane-server, with a final audit of the database"};
    Settings settings;
    cli.add_option("--storage", settings.storage, "sqlite or postgresql")
        ->check(CLI::IsMember({"sqlite", "postgresql"}));
    cli.add_option("--instances", settings.instances, "server instances on the one database")
        ->check(CLI::Range(1, 8));
    cli.add_option("--families", settings.families, "families playing at once")->check(CLI::Range(1, 500));
    cli.add_option("--rounds", settings.rounds, "rounds each family plays")->check(CLI::Range(1, 100000));
    cli.add_flag("--nginx", settings.nginx, "put nginx in front of the instances, as in server/deploy");
    cli.add_option("--server-workers", settings.serverWorkers, "worker threads of each instance");
    // Exits while the options are being parsed, so no server or database is started for it.
    cli.add_flag_callback(
        "--header",
        [] {
            std::printf(
                "| storage | instances | families | requests | requests/s | p50 ms | p99 ms | errors |"
                " level ends db/answered | mistakes db/answered | reward units db/answered | audit |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
            std::exit(0);
        },
        "print the table header and exit");
    CLI11_PARSE(cli, argc, argv);
    try {
        return Run(settings);
    } catch (const std::exception& error) {
        // Reached for instance when nginx doesn't start; by then unwinding Run() has already
        // destroyed the servers it had launched.
        std::cerr << "quillane-load: " << error.what() << "\n";
        return 1;
    }
}
