#pragma once

#include "BackendRig.h"
#include "ChildSignIn.h"
#include "LibraryScreenshot.h"
#include "ReaderBook.h"
#include "ServerProcess.h"
#include "app/SceneLabel.h"
#include "backend/Profile.h"
#include "library/LibraryHomeScene.h"
#include "library/LibraryManager.h"
#include "library/LibraryReaderScene.h"
#include "platform/audio/VirtualAudioOutput.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Quillane::Testing {

// A signed-in child against the real quillane-server (a fresh database) into which a narrated
// five-page book was imported with the server's admin command; the library's scenes on a headless
// platform whose virtual sound card lets the narration run in the frames' time.
class LibraryServerRig {
public:
    explicit LibraryServerRig(const std::string& email, ReaderBookRecipe book = {})
        : server(), rig("http://127.0.0.1:" + std::to_string(server.Port()) + "/"),
          platform(rig.engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false}) {
        child = SignInChild(rig, server, email);
        const std::filesystem::path folder = WriteReaderBook(rig.folder() / "books", book);
        std::string output;
        if (server.Admin({"add-book", folder.string()}, "", &output) != 0)
            ADD_FAILURE() << "book not imported";
        SceneManager::RegisterScene(std::string(SceneLabel::LibraryHome), &BuildLibraryHomeScene);
        SceneManager::RegisterScene(std::string(SceneLabel::LibraryReader), &BuildLibraryReaderScene);
        SceneManager::RegisterScene(std::string(SceneLabel::Skate), [](Scene&) {});
        VirtualAudioOutput::Open();
    }

    bool ready() const { return child != nullptr; }

    // Frames of 1/60 s until done holds; false after `seconds` of virtual time.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 20) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            HttpClient::Main().Wait(std::chrono::milliseconds(2));
            platform.Step();
        }
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            HttpClient::Main().Wait(std::chrono::milliseconds(1));
            platform.Step();
        }
    }

    // The library home, loaded with the child's data.
    LibraryManager* OpenHome() {
        SceneManager::LoadScene(SceneLabel::LibraryHome);
        platform.Step();
        if (!PumpUntil([] { return LibraryManager::Instance() && LibraryManager::Instance()->IsLoaded(); }))
            return nullptr;
        return LibraryManager::Instance();
    }

    void Shoot(const std::string& name) { SaveLibraryScreenshot(platform, name); }

    ServerProcess server;
    BackendRig rig;
    HeadlessPlatform platform;
    std::shared_ptr<Profile> child;
};

} // namespace Quillane::Testing
