// The game's own memory: the peak resident memory of a headless run through the
// real start-up and play loop, each run in a fresh child process so that nothing
// of an earlier run (or of the benchmark program) counts. Needs the data tree
// that make run lays out.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

// Peak resident kilobytes of `play` run in a child process; 0 when it failed.
template <typename F>
long PeakOfChild(F play) {
    const pid_t pid = fork();
    if (pid < 0) return 0;
    if (pid == 0) {
        int status = 0;
        try {
            play();
        } catch (...) {
            status = 1;
        }
        _exit(status);
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return use.ru_maxrss;
}

void Measure(benchmark::State& state, const tr::Options& o) {
    if (!std::filesystem::is_directory(o.tree + "/Files")) {
        state.SkipWithError("no data tree: run make run or make test first");
        return;
    }
    long peak = 0;
    for (auto _ : state) peak = PeakOfChild([&] { tr::Run(o); });
    if (peak == 0) state.SkipWithError("the run failed");
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

// One minute of play on the first level of the tutorial, as a new player starts.
void BM_PeakTutorialMinute(benchmark::State& state) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packFile = std::string(HOPVANE_SOURCE_DIR) + "/data/levels/Marvolyn - Tutorial.lev";
    o.frames = 3600;
    o.input = tr::ParseInput("120 -\n300 right\n60 jumpright\n300 left\n60 jumpleft\n");
    Measure(state, o);
}
BENCHMARK(BM_PeakTutorialMinute)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One minute on a full 250 x 250 level: the grids and lists at their largest.
void BM_PeakFullLevelMinute(benchmark::State& state) {
    std::vector<std::string> rows(250, std::string(250, '0'));
    for (int y = 5; y < 250; y += 6) rows[static_cast<size_t>(y)] = std::string(250, '2');
    for (int y = 0; y < 250; ++y)
        for (int x = 11; x < 250; x += 23) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '3';
    rows[124][125] = 'S';
    rows[10][10] = 'X';
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = tr::PackText(rows);
    o.frames = 3600;
    o.input = tr::ParseInput("200 -\n600 right\n600 left+jumpleft\n2200 right\n");
    Measure(state, o);
}
BENCHMARK(BM_PeakFullLevelMinute)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
