#pragma once

#include "Backend.h"
#include "LibraryTestClient.h"
#include "ServerProcess.h"
#include "TemporaryDirectory.h"
#include "TestBooks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Quillane::Testing {

// The books every case of the suite reads, imported once per storage engine into one real server.
struct SuiteLibrary {
    std::uint32_t cat = 0;    // "Le chat et la lune": 4 pages, 2 narrated, animals, featured
    std::uint32_t wolf = 0;   // "Le loup et la poule": 3 pages, animals and night
    std::uint32_t rocket = 0; // "La fusée": 5 pages, no narration, travels, 6-7 years
    std::uint32_t secret = 0; // "Le secret": not published, animals
    Family previewer;         // its child is profile 1, the server's preview profile
};

// One real server per storage engine for the whole suite, with the suite's books; each case
// makes its own families.
class LibraryServerTest : public ::testing::TestWithParam<Backend> {
protected:
    struct Shared {
        TemporaryDirectory directory;
        std::unique_ptr<ServerProcess> server;
        SuiteLibrary books;
    };

    static void TearDownTestSuite() { Servers().clear(); }

    ServerProcess& Server() { return *Ours().server; }
    const SuiteLibrary& Suite() { return Ours().books; }
    ApiClient& Api() { return _api; }

    // The id of the book with this EAN, as the admin command lists it.
    static std::uint32_t BookIdOf(const ServerProcess& server, const std::string& ean) {
        std::string listing;
        EXPECT_EQ(server.Admin({"list-books"}, "", &listing), 0);
        const auto at = listing.find("\t" + ean + "\t");
        if (at == std::string::npos) return 0;
        return static_cast<std::uint32_t>(std::stoul(listing.substr(listing.rfind('\n', at) + 1)));
    }

    static void Import(const ServerProcess& server, const std::filesystem::path& folder) {
        std::string output;
        ASSERT_EQ(server.Admin({"add-book", folder.string()}, "", &output), 0) << output;
    }

private:
    static std::map<Backend, std::unique_ptr<Shared>>& Servers() {
        static std::map<Backend, std::unique_ptr<Shared>> servers;
        return servers;
    }

    Shared& Ours() {
        auto& shared = Servers()[GetParam()];
        if (!shared) shared = Start(GetParam());
        return *shared;
    }

    static std::unique_ptr<Shared> Start(Backend backend) {
        auto shared = std::make_unique<Shared>();
        ServerProcess::Options options;
        options.dev = true;
        options.databasePath = NewDatabase(backend, shared->directory);
        options.extraArguments = {"--library-preview-profile", "1"};
        shared->server = std::make_unique<ServerProcess>(options);
        ApiClient api(shared->server->Port());
        shared->books.previewer = NewFamily(api);
        EXPECT_EQ(shared->books.previewer.profileId, 1u);
        const auto& dir = shared->directory.Path();
        TestBookSpec cat;
        cat.collection = "Premiers sons";
        cat.featured = true;
        TestBookSpec wolf{
            "9782000000028", "Le loup et la poule", 3, 1, {{"animaux", "Les animaux"}, {"nuit", "La nuit"}}};
        wolf.collection = "Premiers sons";
        TestBookSpec rocket{"9782000000035", "La fusée", 5, 0, {{"voyages", "Les voyages"}}};
        rocket.ageMin = "6";
        rocket.ageMax = "7";
        TestBookSpec secret{"9782000000042", "Le secret", 2, 0};
        secret.published = false;
        for (const TestBookSpec* spec : {&cat, &wolf, &rocket, &secret})
            Import(*shared->server, WriteTestBook(dir, *spec));
        shared->books.cat = BookIdOf(*shared->server, cat.ean);
        shared->books.wolf = BookIdOf(*shared->server, wolf.ean);
        shared->books.rocket = BookIdOf(*shared->server, rocket.ean);
        shared->books.secret = BookIdOf(*shared->server, secret.ean);
        return shared;
    }

    ApiClient _api{Ours().server->Port()};
};

} // namespace Quillane::Testing
