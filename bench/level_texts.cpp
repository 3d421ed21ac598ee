// One frame of play with the level's texts on screen: the tile pass and the
// logic sweep over a full level, then the level intro (its title banner at rest)
// and the status bar, or the status bar alone once the intro is over. Each with
// a level name, description and author of a few words, of a few hundred
// characters (wider than the screen in every font) and of a megabyte each: the
// megabyte must cost no more than what of it shows, which is what the few
// hundred show. Headless on a 1280 x 960 screen, and in GL when a display can
// be opened (make bench).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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
#include "view_setup.h"

namespace {

const char* const kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Walls in rows and columns across the whole file area, with open rooms between.
void Level() {
    using namespace hv;
    InitMapTables();
    MapW = MapH = 256;
    for (int y = 3; y < 253; ++y)
        for (int x = 3; x < 253; ++x) Map[MapIndex(x, y)] = (x % 9 == 0 || y % 7 == 0) ? 2 : 0;
}

std::string Repeated(const std::string& word, size_t bytes) {
    std::string s;
    while (s.size() < bytes) s += word;
    return s;
}

bool Setup(benchmark::State& state, bool gl) {
    using namespace hv;
    if (gl) {
        if (!std::getenv("DISPLAY")) {
            state.SkipWithError("no display (run under Xvfb: make bench)");
            return false;
        }
        pf::SetBackend(pf::MakeSdlBackend());
        pf::ResetPlatform();
    } else {
        pf::UseHeadless();
    }
    if (!pf::Graphics(1280, 960, 0, 60)) {
        state.SkipWithError("could not open a display");
        return false;
    }
    JScrw = MyScrw = 1280;
    JScrh = MyScrh = 960;
    pf::SetVirtualResolution(1280, 960);
    Options[OptFrameSkip] = 0;
    DrawMax[1] = DrawMax[2] = DrawMax[3] = 100000;
    // The slots' sizes at 1280 pixels: the bar's line, the score, the banner's four.
    const int sizes[14] = {0, 24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 64, 32, 20};
    for (int slot = 1; slot <= 13; ++slot) Font[slot] = pf::LoadImageFont(kFace, sizes[slot]);
    pf::AutoMidHandle(true);
    for (int n = 1; n <= 3; ++n) bg[n] = pf::CreateImage(64, 64, 256);
    strip = pf::CreateImage(512, 16, 4);
    starburst = pf::CreateImage(256, 256);
    Ledgekid = pf::CreateImage(64, 64, 256);
    LevelBGUse = 1;
    Level();
    benchview::OnePlayerInView();
    pla->lives = 3;
    play.CurLevel = 1;
    return true;
}

// range(0): the texts' length in bytes, 0 for a few words; range(1): 0 the
// intro's frame, 1 the bar's.
void PlayFrameWithTexts(benchmark::State& state, bool gl) {
    using namespace hv;
    if (!Setup(state, gl)) return;
    const size_t bytes = static_cast<size_t>(state.range(0));
    const bool intro = state.range(1) == 0;
    LevelName = bytes ? Repeated("Ledgekid Hops ", bytes) : "Sunrise Steps";
    LevelDesc = bytes ? Repeated("over the vanes ", bytes) : "Mind the gap";
    LevelAuthor = bytes ? Repeated("Ana ", bytes) : "Ana";
    for (auto _ : state) {
        stripes = intro ? 38 : 120;  // the banner at rest with the bar rising; or the bar alone
        CLS3d(1);
        TileDrawPass();
        LandingSound();
        DoorHandOver();
        TileLogicPass();
        LevelIntro();
        StatusBar();
        pf::Flip(0);
    }
    pf::EndGraphics();
}

void BM_PlayFrameTextsHeadless(benchmark::State& state) { PlayFrameWithTexts(state, false); }
void BM_PlayFrameTextsGL(benchmark::State& state) { PlayFrameWithTexts(state, true); }
#define TEXT_CASES ArgNames({"bytes", "bar"})->ArgsProduct({{0, 400, 1 << 20}, {0, 1}})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_PlayFrameTextsHeadless)->TEXT_CASES;
BENCHMARK(BM_PlayFrameTextsGL)->TEXT_CASES;

}  // namespace

BENCHMARK_MAIN();
