// Sprite submission: N 64x64 quads per frame from one sheet, in the headless
// backend (placing and recording only) and in the SDL2/GL backend (full frames,
// shown without waiting for the display). The GL runs skip when no display opens.
#include <benchmark/benchmark.h>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

constexpr int kW = 1280, kH = 960, kFrames = 16;

int MakeSheet() {
    int sheet = pf::CreateImage(64, 64, kFrames, pf::FILTEREDIMAGE);
    for (int f = 0; f < kFrames; ++f) {
        uint32_t* px = pf::LockImage(sheet, f);
        for (int i = 0; i < 64 * 64; ++i) px[i] = 0xff000000u | static_cast<uint32_t>(f * 0x0f0f0f + i);
        pf::UnlockImage(sheet, f);
    }
    return sheet;
}

void DrawFrame(int sheet, int n) {
    pf::Cls();
    for (int i = 0; i < n; ++i) {
        float x = static_cast<float>((i * 37) % (kW - 64)), y = static_cast<float>((i * 53) % (kH - 64));
        pf::DrawImage(sheet, x, y, i % kFrames);
    }
    pf::Flip(0);
}

void BM_SpritesHeadless(benchmark::State& state) {
    pf::UseHeadless();
    if (!pf::Graphics(kW, kH)) {
        state.SkipWithError("headless display did not open");
        return;
    }
    int sheet = MakeSheet();
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) DrawFrame(sheet, n);
    state.SetItemsProcessed(state.iterations() * n);
    pf::EndGraphics();
}
BENCHMARK(BM_SpritesHeadless)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_SpritesGL(benchmark::State& state) {
    pf::SetBackend(pf::MakeSdlBackend());
    pf::ResetPlatform();
    if (!pf::Graphics(kW, kH)) {
        state.SkipWithError("no display could open");
        return;
    }
    int sheet = MakeSheet();
    int n = static_cast<int>(state.range(0));
    pf::SetBlend(pf::ALPHABLEND);
    DrawFrame(sheet, n);  // uploads the sheet
    for (auto _ : state) DrawFrame(sheet, n);
    state.SetItemsProcessed(state.iterations() * n);
    pf::EndGraphics();
}
BENCHMARK(BM_SpritesGL)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
