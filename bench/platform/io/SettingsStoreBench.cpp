// Cost of one settings change: every Set writes the whole file atomically (temp file, fsync, rename,
// folder fsync), so this is what a settings write costs the frame that makes it.
#include "platform/io/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void SettingsChange(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    {
        Quillane::SettingsStore store(std::filesystem::path(pattern) / "settings.json");
        // A store the size the game keeps: a few dozen keys.
        for (int key = 0; key < static_cast<int>(state.range(0)); ++key)
            store.SetString("Mem_" + std::to_string(key) + " has been finished", "1");
        int value = 0;
        for (auto _ : state)
            store.SetInt("HubVisits", ++value);
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(SettingsChange)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
