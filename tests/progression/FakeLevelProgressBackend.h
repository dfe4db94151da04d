#pragma once

#include "progression/ILevelProgressBackend.h"
#include "wire/ELevelType.h"

#include <functional>
#include <optional>

namespace Quillane {

// Answers the progress requests when the test says so; without a profile it asks nothing.
class FakeLevelProgressBackend final : public ILevelProgressBackend {
public:
    bool profile = true;
    int requests = 0;
    std::function<void(std::optional<LevelProgressList>)> pending;

    bool GetProfileProgress(std::function<void(std::optional<LevelProgressList>)> done) override {
        if (!profile) return false;
        ++requests;
        pending = std::move(done);
        return true;
    }
    // The results of one type (the others empty), as the backend lists them.
    static LevelProgressList Results(ELevelType type, std::vector<std::pair<std::int32_t, float>> scores) {
        LevelProgressList progress(static_cast<std::size_t>(ELevelType::COUNT));
        for (auto [index, score] : scores)
            progress[static_cast<std::size_t>(ToInt(type))].levels.push_back({30, index, score});
        return progress;
    }
    void Answer(std::optional<LevelProgressList> progress) {
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(std::move(progress));
    }
};

} // namespace Quillane
