// One frame of play on a full 250 x 250 level: the tile draw pass (drawing what
// the view shows), the landing sound, the door hand-over and the logic gate with
// the tile logic sweep. Headless, and in GL when a display can be opened (make
// bench runs it under Xvfb); headless again with a crowd of movers, particles
// and flame puffs; and the same frame on a small room, and on both with the
// plain sweeps over all 258 x 258 cells, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/map.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "view_setup.h"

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
    MapEdited();
}

// A room of 10 x 8 cells as the loader lays it out (map cells 3..12 and 3..10
// inside the border), with a little of everything: ladders, a switch, a plunger,
// a block, spheres, a key and a door, a spring, a thrower and the exit.
void FillRoom() {
    using namespace hv;
    InitMapTables();
    const char* rows[] = {
        "0000000000",
        "0300X00300",
        "03022203F0",
        "0300000300",
        "03b000030L",
        "2222220222",
        "0k0S0s0d0z",
        "2222222222",
    };
    MapW = 16;
    MapH = 14;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            int code = 0;
            switch (rows[y][x]) {
                case '2': code = 2; break;
                case '3': code = 3; break;
                case 'X': code = -1; break;
                case 'F': code = 46; break;
                case 'L': code = 33; break;
                case 'b': code = 11; break;
                case 'k': code = 49; break;
                case 'd': code = 50; break;
                case 's': code = 22; break;
                case 'z': code = 29; break;
                case 'S': code = 63; break;
                default: break;
            }
            Map[MapIndex(x + 3, y + 3)] = code;
            if (code == 49 || code == 50) MapT[MapIndex(x + 3, y + 3)] = -2;
        }
    for (int x = 0; x < MapW; ++x) {
        Map[MapIndex(x, MapH - 1)] = 5;
        Map[MapIndex(x, MapH)] = Map[MapIndex(x, 0)] = 2;
    }
    for (int y = 0; y < MapH; ++y) Map[MapIndex(0, y)] = Map[MapIndex(MapW - 1, y)] = 2;
    MapEdited();
}

void Setup(bool room = false) {
    using namespace hv;
    Options[OptFrameSkip] = 0;
    DrawMax[1] = DrawMax[2] = DrawMax[3] = 100000;
    JScrw = 1280;
    JScrh = 960;
    pf::AutoMidHandle(true);
    for (int n = 1; n <= 3; ++n) bg[n] = pf::CreateImage(64, 64, 256);
    swirl = pf::CreateImage(64, 64);
    LevelBGUse = 1;
    if (room) FillRoom();
    else FillLevel();
    benchview::OnePlayerInView(room ? 8 : 128);
    pla->df = 1;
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

void HeadlessFrames(benchmark::State& state, bool room) {
    pf::UseHeadless();
    Setup(room);
    for (auto _ : state) {
        Frame();
        pf::Flip(0);
    }
    state.counters["images"] = hv::DrawCount[1] + hv::DrawCount[2];
}

void BM_PlayFrameHeadless(benchmark::State& state) { HeadlessFrames(state, false); }
BENCHMARK(BM_PlayFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_PlayFrameRoomHeadless(benchmark::State& state) { HeadlessFrames(state, true); }
BENCHMARK(BM_PlayFrameRoomHeadless)->Unit(benchmark::kMicrosecond);

// Both frames once more with the plain sweeps over all 258 x 258 cells.
void BM_PlayFramePlainSweeps(benchmark::State& state) {
    hv::PlainTileSweeps = true;
    HeadlessFrames(state, state.range(0) == 1);
    hv::PlainTileSweeps = false;
    state.SetLabel(state.range(0) == 1 ? "room" : "full level");
}
BENCHMARK(BM_PlayFramePlainSweeps)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame with a crowd: 50 movers (ten of each kind) around the player,
// 500 particles of all seven kinds and 100 flame puffs, then the movers, the
// particle and puff passes and the clouds. The crowd is put back before every
// frame, outside the timing, so darts that burst and jets that fade are there
// again; the player's picture is see-through, so every near mover pays for the
// whole pixel test and nobody dies.
void MakeCrowd() {
    using namespace hv;
    baddies.Clear();
    particles.Clear();
    flames.Clear();
    const int px = 128, py = 128;
    for (int i = 0; i < 50; ++i) {
        auto m = std::make_shared<die>();
        m->t = 1 + i % 5;
        m->x = px - 2 + (i / 5) % 5;
        m->y = py - 2 + i % 5;
        m->d = m->t == MoverDart ? (i % 2 ? 1 : -1) : m->t == MoverFlame ? 5 : m->t == MoverDropBlock ? 2 : 1;
        m->alp = 1;
        baddies.AddLast(m);
    }
    for (int i = 0; i < 500; ++i) {
        auto p = std::make_shared<icle>();
        p->t = 1 + i % 7;
        p->x = static_cast<float>(px * 64 + (i * 37) % 900 - 450);
        p->y = static_cast<float>(py * 64 + (i * 53) % 700 - 350);
        p->gx = static_cast<float>(i % 7 - 3);
        p->gy = static_cast<float>(i % 5 - 2);
        p->alp = 1;
        p->size = 1;
        p->rotgo = 2;
        p->n = i % 512;
        p->r = p->g = p->b = 200;
        particles.AddFirst(p);
    }
    for (int i = 0; i < 100; ++i) {
        auto f = std::make_shared<me>();
        f->x = static_cast<float>((px * 64 + (i * 41) % 800 - 400) * zoom);
        f->y = static_cast<float>((py * 64 + (i * 29) % 600 - 300) * zoom);
        f->alp = 1;
        f->size = 0.75f;
        f->n = static_cast<float>(i % 16);
        flames.AddFirst(f);
    }
}

// The crowd's pictures, and the crowded frame put back and played each round.
void CrowdFrames(benchmark::State& state) {
    using namespace hv;
    sprites = pf::CreateImage(64, 64, 64);
    Ledgekid = pf::CreateImage(64, 64, 256);
    ball = pf::CreateImage(8, 8, 512);
    white = pf::CreateImage(16, 16);
    flame = pf::CreateImage(64, 64, 16);
    for (int n = 1; n <= 4; ++n) fluff[n] = pf::CreateImage(512, 512);
    pla->x = pla->y = 128;
    for (auto _ : state) {
        state.PauseTiming();
        MakeCrowd();
        state.ResumeTiming();
        Frame();
        PlayerPhase();
        MoverPhase();
        ParticlePhase();
        FlamePhase();
        Clouds();
        pf::Flip(0);
    }
    state.counters["images"] = DrawCount[1] + DrawCount[2] + DrawCount[3];
}

void BM_PlayFrameCrowdHeadless(benchmark::State& state) {
    pf::UseHeadless();
    Setup();
    CrowdFrames(state);
}
BENCHMARK(BM_PlayFrameCrowdHeadless)->Unit(benchmark::kMillisecond);

// The display the GL frames draw on (make bench runs them under Xvfb).
bool OpenGL(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb: make bench)");
        return false;
    }
    pf::SetBackend(pf::MakeSdlBackend());
    pf::ResetPlatform();
    if (!pf::Graphics(1280, 960, 0, 60)) {
        state.SkipWithError("could not open a GL display");
        return false;
    }
    pf::SetVirtualResolution(1280, 960);
    return true;
}

void BM_PlayFrameGL(benchmark::State& state) {
    if (!OpenGL(state)) return;
    Setup();
    for (auto _ : state) {
        Frame();
        pf::Flip(0);
    }
    state.counters["images"] = hv::DrawCount[1] + hv::DrawCount[2];
    pf::EndGraphics();
}
BENCHMARK(BM_PlayFrameGL)->Unit(benchmark::kMillisecond);

void BM_PlayFrameCrowdGL(benchmark::State& state) {
    if (!OpenGL(state)) return;
    Setup();
    CrowdFrames(state);
    pf::EndGraphics();
}
BENCHMARK(BM_PlayFrameCrowdGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
