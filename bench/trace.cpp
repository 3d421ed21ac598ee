// A play trace of 3,600 frames (one minute of play at 60 frames a second) on a
// full 250 x 250 level, start-up and the temporary tree included; ten minutes
// of play in a small room; the start-up alone; an hour of play. Needs the data
// tree that make run lays out.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

// Walls, ladders and floors over the whole file area, the start near the middle;
// the floors have holes unless `whole`.
std::string FullLevel(bool whole = false) {
    std::vector<std::string> rows(250, std::string(250, '0'));
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x) {
            if (y % 6 == 5) rows[y][x] = (x % 17 == 3 && !whole) ? '0' : '2';
            else if (x % 23 == 11) rows[y][x] = '3';
        }
    rows[124][125] = 'S';
    rows[10][10] = 'X';
    return tr::PackText(rows);
}

// Options on the data tree make run lays out; false (the benchmark skipped) without it.
bool InTree(benchmark::State& state, tr::Options& o) {
    o.tree = HOPVANE_TREE_DIR;
    if (std::filesystem::is_directory(o.tree + "/Files")) return true;
    state.SkipWithError("no data tree: run make run or make test first");
    return false;
}

void BM_Trace3600Frames(benchmark::State& state) {
    tr::Options o;
    if (!InTree(state, o)) return;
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

// Ten minutes of play (36,000 frames) in a walled room of 10 x 8 cells:
// walking, climbing and jumping about, never reaching an exit or a hazard. Its rate over real time
// counts the start-up once; play_x_realtime leaves it out (the start-up measured
// by a one-frame trace of the same room).
void BM_TraceRoom(benchmark::State& state) {
    tr::Options o;
    if (!InTree(state, o)) return;
    o.packText = tr::PackText({
        "2222222222",
        "2300000032",
        "2302220032",
        "2300000032",
        "2300000032",
        "2300S00032",
        "2222222222",
        "2222222222",
    });
    tr::Options once = o;
    once.frames = 1;
    o.frames = 36000;
    for (int k = 0; k < 150; ++k) {
        const auto part = tr::ParseInput("40 -\n60 right\n30 up\n60 left\n20 jumpright\n30 jumpleft\n");
        o.input.insert(o.input.end(), part.begin(), part.end());
    }
    double startUp = 0;
    for (int k = 0; k < 2; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        tr::Run(once);
        startUp += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 2;
    }
    int frames = 0;
    double took = 0;
    tr::Result r;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        r = tr::Run(o);
        took += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        frames = static_cast<int>(r.frames.size());
    }
    const double runs = static_cast<double>(state.iterations());
    state.SetLabel(tr::OutcomeName(r.outcome));
    state.counters["frames"] = frames;
    state.counters["x_realtime"] = 600.0 * runs / took;
    state.counters["play_x_realtime"] = 600.0 * runs / (took - startUp * runs);
    state.counters["startup_ms"] = startUp * 1000;
}
BENCHMARK(BM_TraceRoom)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The start-up's own work up to the first frame of play, headless: the data tree
// copied, settings, fonts, pictures, sounds, music samples, the speed test, the
// pack scan and the first level load. The program shows its title no earlier
// than 2.5 s after it started loading; work beyond that delays the title.
void BM_StartUp(benchmark::State& state) {
    tr::Options o;
    if (!InTree(state, o)) return;
    o.packText = tr::PackText({"0000000", "0S000X0", "2222222"});
    o.frames = 1;
    for (auto _ : state) tr::Run(o);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// An hour of play (216,000 frames) on the full level with whole floors, so the
// player never falls to a death, headless at full speed: the peak resident
// memory of the whole process, and the frames played.
void BM_HourOfPlay(benchmark::State& state) {
    tr::Options o;
    if (!InTree(state, o)) return;
    o.packText = FullLevel(true);
    o.frames = 216000;
    for (int minute = 0; minute < 60; ++minute) {
        const auto part = tr::ParseInput("200 -\n1000 right\n400 jumpright\n1000 left\n1000 jumpleft\n");
        o.input.insert(o.input.end(), part.begin(), part.end());
    }
    int frames = 0;
    tr::Result r;
    for (auto _ : state) {
        r = tr::Run(o);
        frames = static_cast<int>(r.frames.size());
    }
    // The trace's own records of every frame, held to the end, are part of the peak.
    size_t records = r.frames.capacity() * sizeof(tr::Frame);
    for (const tr::Frame& f : r.frames)
        records += f.sfx.capacity() * sizeof(tr::Sound) + f.cells.capacity() * sizeof(tr::Cell) +
                   f.moverList.capacity() * sizeof(tr::Mover);
    state.SetLabel(tr::OutcomeName(r.outcome));
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["frames"] = frames;
    state.counters["peak_MB"] = static_cast<double>(use.ru_maxrss) / 1024.0;
    state.counters["records_MB"] = static_cast<double>(records) / (1024.0 * 1024.0);
}
BENCHMARK(BM_HourOfPlay)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
