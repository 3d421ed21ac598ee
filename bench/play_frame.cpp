// One frame of play on a full 250 x 250 level: the tile draw pass over all
// 258 x 258 cells (drawing what the view shows), the landing sound, the door
// hand-over and the logic gate with the tile logic sweep. Headless, and in GL
// when a display can be opened (make bench runs it under Xvfb).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// A busy level: walls, ladders, keys and doors, walkways, belts, toggling
// blocks, one-way cells and an exit, across the whole 250 x 250 file area.
void FillLevel() {
    using namespace hv;
    InitMapTables();
    MapW = MapH = 256;
    const int codes[] = {2, 2, 0, 0, 0, 3, 49, 50, 41, 44, 65, 69, 9, 10, 90, 91, 16, 1, 4, 63, 57, 0, 0, 0};
    int n = 0;
    for (int y = 3; y < 253; ++y)
        for (int x = 3; x < 253; ++x) {
            const int c = codes[(x * 7 + y * 13 + n++) % std::size(codes)];
            Map[MapIndex(x, y)] = c;
            if (c == 49 || c == 50) MapT[MapIndex(x, y)] = -1 - (x + y) % 6;
        }
    Map[MapIndex(128, 128)] = -1;
    MapWas[MapIndex(130, 128)] = 9;
    Map[MapIndex(130, 128)] = 11;
}

void Setup() {
    using namespace hv;
    Options[OptFrameSkip] = 0;
    DrawMax[1] = DrawMax[2] = DrawMax[3] = 100000;
    JScrw = 1280;
    JScrh = 960;
    pf::AutoMidHandle(true);
    for (int n = 1; n <= 3; ++n) bg[n] = pf::CreateImage(64, 64, 256);
    swirl = pf::CreateImage(64, 64);
    LevelBGUse = 1;
    FillLevel();
    players.Clear();
    pla = std::make_shared<yer>();
    pla->df = 1;
    players.AddLast(pla);
    zoom = 1;
    scrx = 128 * 64 - 640;
    scry = 128 * 64 - 480;
    stripes = 120;
    MustLeft = 0;
}

void Frame() {
    hv::CLS3d(1);
    hv::TileDrawPass();
    hv::LandingSound();
    hv::DoorHandOver();
    hv::TileLogicPass();
}

void BM_PlayFrameHeadless(benchmark::State& state) {
    pf::UseHeadless();
    Setup();
    for (auto _ : state) {
        Frame();
        pf::Flip(0);
    }
    state.counters["images"] = hv::DrawCount[1] + hv::DrawCount[2];
}
BENCHMARK(BM_PlayFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_PlayFrameGL(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb: make bench)");
        return;
    }
    pf::SetBackend(pf::MakeSdlBackend());
    pf::ResetPlatform();
    if (!pf::Graphics(1280, 960, 0, 60)) {
        state.SkipWithError("could not open a GL display");
        return;
    }
    pf::SetVirtualResolution(1280, 960);
    Setup();
    for (auto _ : state) {
        Frame();
        pf::Flip(0);
    }
    state.counters["images"] = hv::DrawCount[1] + hv::DrawCount[2];
    pf::EndGraphics();
}
BENCHMARK(BM_PlayFrameGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
