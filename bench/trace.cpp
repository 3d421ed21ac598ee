// A play trace of 3,600 frames (one minute of play at 60 frames a second) on a
// full 250 x 250 level, start-up and the temporary tree included. Needs the data
// tree that make run lays out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

// Walls, ladders and floors over the whole file area, the start near the middle.
std::string FullLevel() {
    std::vector<std::string> rows(250, std::string(250, '0'));
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x) {
            if (y % 6 == 5) rows[y][x] = (x % 17 == 3) ? '0' : '2';
            else if (x % 23 == 11) rows[y][x] = '3';
        }
    rows[124][125] = 'S';
    rows[10][10] = 'X';
    return tr::PackText(rows);
}

void BM_Trace3600Frames(benchmark::State& state) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    if (!std::filesystem::is_directory(o.tree + "/Files")) {
        state.SkipWithError("no data tree: run make run or make test first");
        return;
    }
    o.packText = FullLevel();
    o.frames = 3600;
    o.input = tr::ParseInput("200 -\n600 right\n600 left+jumpleft\n2200 right\n");
    int frames = 0;
    for (auto _ : state) frames = static_cast<int>(tr::Run(o).frames.size());
    state.counters["frames"] = frames;
    // One minute of play over the time one trace took.
    state.counters["x_realtime"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Trace3600Frames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
