#pragma once

#include "BackendRig.h"
#include "ChildSignIn.h"
#include "ServerProcess.h"

#include "InventoryRewardPresenter.h"
#include "app/Loading.h"
#include "app/SceneLabel.h"
#include "backend/Profile.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Installed.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/Resources.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"
#include "progression/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillane {

// A signed-in child on a device of its own against the real quillane-server (a fresh database, the
// built content), for playing an activity to its end and reading back what the server kept. A level's
// end goes as in the game: the rewards into the child's inventory, then the hub through the loading
// screen (both scenes empty here).
class ActivityServerRig {
public:
    using Rows = std::vector<std::vector<std::string>>;

    explicit ActivityServerRig(const std::string& email)
        : server({false, true, {"--content", QUILLANE_TEST_CONTENT_DIR}, {}}),
          rig("http://127.0.0.1:" + std::to_string(server.Port()) + "/") {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        AudioClip::RegisterResourceLoader(); // as the game's composition does
        LevelData::ResetCache();
        child = Testing::SignInChild(rig, server, email);
        if (!child) return;
        for (auto name : {SceneLabel::Skate, SceneLabel::Loading})
            SceneManager::RegisterScene(std::string(name), [](Scene&) {});
        Loading::sceneToLoad.clear();
        Installed<IRewardPresenter>::Install(std::make_shared<InventoryRewardPresenter>());
    }
    ~ActivityServerRig() {
        Installed<IRewardPresenter>::Install(nullptr);
        Loading::sceneToLoad.clear();
    }
    bool ready() const { return child != nullptr; }

    // Plays level (type, id) of the scene `builder` makes with a Player (its PlayLevel) on a headless
    // platform of its own, waits for the server's answers, and checks the way back to the hub with the
    // fruit granted. Returns what PlayLevel returned.
    template <class Player>
    auto Play(ELevelType type, std::int32_t id, void (*builder)(Scene&), std::uint32_t seed) {
        Random::Seed(seed); // the same deal at every run
        HeadlessPlatform platform(rig.engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
        AnimResources::RegisterLoaders(); // as the game's composition does, for the scenes' animators
        SceneManager::RegisterScene(LevelData::GetSceneName(type), builder);
        Player player(platform);
        player.betweenFrames = [] { HttpClient::Main().Wait(std::chrono::milliseconds(1)); };
        LevelSession::Instance()->StartSession(type, id);
        platform.Step();
        auto played = player.PlayLevel();
        EXPECT_TRUE(rig.PumpUntilIdle());
        EXPECT_TRUE(BackToTheHub());
        ExpectTheGrantedFruitHeld();
        return played;
    }
    // Whether the end of the level has sent the child back to the hub.
    bool BackToTheHub() const { return Loading::sceneToLoad == SceneLabel::Skate; }

    // The fruit the server granted and keeps is the fruit the child now holds (and there is some).
    void ExpectTheGrantedFruitHeld() const {
        std::map<EConsumableType, std::int32_t> granted;
        for (const auto& row : Query("SELECT item_id, quantity FROM inventory_items WHERE item_type = "
                                     "'consumable' AND profile_id = " +
                                     std::to_string(child->ID)))
            granted[static_cast<EConsumableType>(std::stoi(row[0]))] = std::stoi(row[1]);
        EXPECT_FALSE(granted.empty());
        EXPECT_EQ(child->Inventory().Consumables(), granted);
    }

    // Rows of a query on the server's database, each as its columns' texts.
    Rows Query(const std::string& sql) const { return server.Query(sql); }

    // Checks what the server kept of the child's one level: its type and id, not cancelled, its durations,
    // and its mistakes in order with `errors` as their texts, `steps` as their steps, times rising. The
    // server bounds the durations by its own clock, and the play here runs faster than real time: they
    // are not compared with the game's times.
    // Without steps, mistake i has step i (one mistake per step of the level).
    void ExpectOneLevel(ELevelType type, std::int32_t id, const std::vector<std::string>& errors,
                        std::vector<std::uint32_t> steps = {}) const {
        for (std::uint32_t i = static_cast<std::uint32_t>(steps.size()); steps.size() < errors.size(); ++i)
            steps.push_back(i);
        const Rows sessions = Query("SELECT id, level_type, level_id, cancelled, duration, duration_score, "
                                    "ended_at IS NOT NULL FROM level_sessions WHERE profile_id = " +
                                    std::to_string(child->ID));
        ASSERT_EQ(sessions.size(), 1u);
        EXPECT_EQ(sessions[0][1], std::to_string(static_cast<int>(type)));
        EXPECT_EQ(sessions[0][2], std::to_string(id));
        EXPECT_EQ(sessions[0][3], "0");
        EXPECT_GE(std::stoi(sessions[0][4]), 0);
        EXPECT_EQ(sessions[0][5], sessions[0][4]);
        EXPECT_EQ(sessions[0][6], "1");
        const Rows mistakes =
            Query("SELECT step, time, description FROM level_mistakes WHERE session_id = " + sessions[0][0] +
                  " ORDER BY id");
        ASSERT_EQ(mistakes.size(), errors.size());
        int lastTime = 0;
        for (std::size_t i = 0; i < mistakes.size(); ++i) {
            EXPECT_EQ(mistakes[i][0], std::to_string(steps[i]));
            EXPECT_GE(std::stoi(mistakes[i][1]), lastTime);
            lastTime = std::stoi(mistakes[i][1]);
            EXPECT_EQ(mistakes[i][2], errors[i]);
        }
    }

    Testing::ServerProcess server;
    Testing::BackendRig rig;
    std::shared_ptr<Profile> child;
};

} // namespace Quillane
