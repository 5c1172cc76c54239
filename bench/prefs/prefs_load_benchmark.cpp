// Loading a preferences file of N members, and building the whole store
// from it: the time has to grow with the file, not with its square.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "memberfile.h"
#include "prefs/prefsclass.h"
#include "prefs/prefsfile.h"

namespace {

namespace fs = std::filesystem;

// A private application-data folder holding the member file.
class MemberFile {
public:
    explicit MemberFile(std::size_t members)
    {
        char pattern[] = "/tmp/velmora-bench-prefs-XXXXXX";
        mRoot = mkdtemp(pattern);
        setenv("XDG_DATA_HOME", mRoot.c_str(), 1);
        fs::create_directories(mRoot / "Velmora");
        const std::string text = memberFileText(members);
        mSize = text.size();
        std::ofstream(mRoot / "Velmora" / "Velmora.pref", std::ios::binary) << text;
    }
    ~MemberFile() { fs::remove_all(mRoot); }
    std::size_t size() const { return mSize; }

private:
    fs::path mRoot;
    std::size_t mSize = 0;
};

void BM_LoadMembers(benchmark::State& state)
{
    const MemberFile file(static_cast<std::size_t>(state.range(0)));
    if (file.size() > PrefsFile::kMaximumSize)
        state.SkipWithError("member file beyond the size limit");
    for (auto _ : state) {
        PrefsClass prefs("Velmora");
        if (!prefs.Load())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(prefs.Has("WindowLTWH"));
    }
    state.counters["MiB"] = static_cast<double>(file.size()) / (1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadMembers)->Arg(0)->Arg(200'000)->Arg(1'400'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading keeps the members as the file's text; the first change builds
// the whole store, as quitting does before it saves.
void BM_LoadAndChangeMembers(benchmark::State& state)
{
    const MemberFile file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        PrefsClass prefs("Velmora");
        if (!prefs.Load())
            state.SkipWithError("load failed");
        prefs.Set("WindowLTWH", std::vector<std::int64_t>{10, 50, 700, 295});
        benchmark::DoNotOptimize(prefs.Has("k00000"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAndChangeMembers)->Arg(200'000)->Arg(1'400'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
