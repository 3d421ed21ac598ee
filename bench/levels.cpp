// Loading the largest level (251 x 251 cells, every cell differing from the
// next, so the packed line is as long as it gets): the chooser reads a
// thumbnail within one frame, and a level start should not stall play.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/globals.h"
#include "framework/maps.h"
#include "levels/loader.h"
#include "levels/packing.h"
#include "levels/packs.h"
#include "levels/tiles.h"
#include "platform/files.h"

namespace {

struct BigPack {
    std::string root;
    BigPack() {
        char tmpl[] = "/tmp/hopvane-bench-levels-XXXXXX";
        root = mkdtemp(tmpl);
        hv::SetDataRoot(root);
        hv::InitMapTables();
        hv::GetBits();
        std::filesystem::create_directories(hv::Paths.levels);
        const std::string symbols = "0123^vDdb/X";
        std::string text = "250|250|";
        for (int i = 0; i < 251 * 251; ++i) text += symbols[i % symbols.size()];
        pf::SaveText(hv::Paths.levels + "big.lev",
                     "Name = Big\r\n[Level]\r\n\tName = Big\r\n\t[DataCMP]\r\n" + hv::QVZrunch(text) + "\r\n\r\n");
        hv::GetLevs();
        hv::playlevel = hv::packs.First();
    }
    ~BigPack() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

BigPack& Pack() {
    static BigPack pack;
    return pack;
}

void BM_GetThumbLargestLevel(benchmark::State& state) {
    Pack();
    for (auto _ : state) benchmark::DoNotOptimize(hv::GetThumb("big.lev", 1));
}
BENCHMARK(BM_GetThumbLargestLevel)->Unit(benchmark::kMillisecond);

void BM_GetMapLargestLevel(benchmark::State& state) {
    Pack();
    for (auto _ : state) benchmark::DoNotOptimize(hv::GetMap("big.lev", 1));
}
BENCHMARK(BM_GetMapLargestLevel)->Unit(benchmark::kMillisecond);

void BM_GetLevsOnePack(benchmark::State& state) {
    Pack();
    for (auto _ : state) benchmark::DoNotOptimize(hv::GetLevs());
}
BENCHMARK(BM_GetLevsOnePack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
