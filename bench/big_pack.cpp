// Start-up with a pack of megabyte texts in the levels folder, side by side with
// the same start-up without it. The big pack's header name, description and
// author and each of its levels' names are about a megabyte each (some 17.8 MB
// in all); its first levels are real, small ones. A start-up reads the folder
// twice (scan, index) and the first game loads a level of the pack played. The
// pack played is the big one, so its level reader counts too. Needs the data
// tree that make run lays out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "levels/packing.h"
#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

constexpr size_t kTextBytes = size_t{1} << 20;
constexpr int kBigLevels = 14;
constexpr int kRealLevels = 3;

// A megabyte of words with the line's own mark at its start.
std::string Megabyte(const std::string& mark) {
    std::string s = mark;
    const std::string words = " across the long ledges and up the vines";
    while (s.size() < kTextBytes) s += words;
    s.resize(kTextBytes);
    return s;
}

const std::vector<std::string>& Room() {
    static const std::vector<std::string> rows = {"0000000", "0S000X0", "2222222"};
    return rows;
}

std::string PackedRoom() {
    std::string cells = "2|6|";
    for (const std::string& row : Room()) cells += row;
    return hv::QVZrunch(cells);
}

// The big pack: three megabyte header texts, then levels each named by a
// megabyte, the first few with data, the rest unfinished (plain data, as the
// editor stores a level not yet finished).
std::string BigPackText() {
    std::string s = "Name = " + Megabyte("Big pack") + "\r\nDescription = " + Megabyte("Told at length") +
                    "\r\nAuthor = " + Megabyte("Someone") + "\r\nDifficulty = 3\r\n";
    for (int n = 1; n <= kBigLevels; ++n) {
        s += "[Level]\r\n\tName = " + Megabyte("Level " + std::to_string(n)) + "\r\n\tZoom = 1\r\n";
        if (n <= kRealLevels) {
            s += "\tTimer = 3000\r\n\t[DataCMP]\r\n" + PackedRoom() + "\r\n\r\n";
        } else {
            s += "\t[Data]\r\n";
            for (const std::string& row : Room()) s += row + "\r\n";
            s += "\r\n";
        }
    }
    return s;
}

tr::Options StartUpOptions(const std::string& packText) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = packText;
    o.frames = 1;
    return o;
}

struct Took {
    double wall = 0, cpu = 0;  // seconds
};

double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Time(const tr::Options& o, Took& took) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuNow();
    tr::Run(o);
    took.cpu += CpuNow() - c0;
    took.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

bool HaveTree(benchmark::State& state) {
    if (std::filesystem::is_directory(std::string(HOPVANE_TREE_DIR) + "/Files")) return true;
    state.SkipWithError("no data tree: run make run or make test first");
    return false;
}

// Both start-ups in turn, so that the machine's load falls on both alike;
// ratio is the big pack's start-up over the small one's (goal: at most 1.5), in
// real time and, steadier on a busy machine, in processor time.
void BM_StartUpBigPackSideBySide(benchmark::State& state) {
    if (!HaveTree(state)) return;
    const tr::Options small = StartUpOptions(tr::PackText(Room()));
    const tr::Options big = StartUpOptions(BigPackText());
    Took smallTook, bigTook;
    for (auto _ : state) {
        Time(small, smallTook);
        Time(big, bigTook);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["small_ms"] = smallTook.wall * 1000 / runs;
    state.counters["big_ms"] = bigTook.wall * 1000 / runs;
    state.counters["ratio"] = bigTook.wall / smallTook.wall;
    state.counters["small_cpu_ms"] = smallTook.cpu * 1000 / runs;
    state.counters["big_cpu_ms"] = bigTook.cpu * 1000 / runs;
    state.counters["cpu_ratio"] = bigTook.cpu / smallTook.cpu;
    state.counters["pack_MB"] = static_cast<double>(big.packText.size()) / 1e6;
}
BENCHMARK(BM_StartUpBigPackSideBySide)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
