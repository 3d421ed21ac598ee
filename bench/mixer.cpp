// The software mixer rendering one second of audio from 64 playing channels, each at
// its own rate, volume and pan (the worst case the game's effects and music reach).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/backend.h"

namespace {

// A looping two-second 16-bit WAV at the given rate and channel count.
std::string WriteWav(int channels, int rate) {
    const int frames = 2 * rate;
    std::vector<int16_t> pcm(size_t(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) pcm[size_t(i) * channels + c] = int16_t(8000 * std::sin(i * 0.05 + c));
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    char path[] = "/tmp/hopvane-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    FILE* f = std::fopen(path, "wb");
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after its own eight bytes: "WAVE" (4), the fmt chunk header
    // (8) and body (16), and the data header (8), which is 36, plus the samples.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    // Byte rate and block align for 16-bit samples; stereo at 44100 Hz gives 176400 bytes a second
    // and 4 bytes a frame.
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    std::fclose(f);
    return path;
}

void BM_MixOneSecond64Channels(benchmark::State& state) {
    pf::UseHeadless();
    pf::SetAudioDriver("Null");
    const std::string mono = WriteWav(1, 22050), stereo = WriteWav(2, 44100);
    const int sounds[2] = {pf::LoadSound(mono, pf::SOUND_LOOP), pf::LoadSound(stereo, pf::SOUND_LOOP)};
    // The temporary files are removed right after loading, whether or not the loads worked, so no
    // run leaves them behind.
    std::remove(mono.c_str());
    std::remove(stereo.c_str());
    if (!sounds[0] || !sounds[1]) {
        state.SkipWithError("could not load the test sounds");
        return;
    }
    // Channel i gets volume 0.2 + 0.01i (0.2 to 0.83), pan from -1 to about 0.97, and rate from
    // 0.5 to about 2.08, so no two channels mix alike. The mono and stereo sounds alternate.
    for (int i = 0; i < 64; ++i) {
        const int ch = pf::AllocChannel();
        pf::SetChannelVolume(ch, 0.2f + 0.01f * i);
        pf::SetChannelPan(ch, -1.0f + i / 32.0f);
        pf::SetChannelRate(ch, 0.5f + i / 40.0f);
        pf::PlaySound(sounds[i % 2], ch);
    }
    // Two samples per output frame (left, right), so kMixRate frames is one second.
    std::vector<int16_t> out(2 * pf::kMixRate);
    for (auto _ : state) {
        pf::MixAudio(out.data(), pf::kMixRate);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Each item is one channel's contribution to one output frame.
    state.SetItemsProcessed(state.iterations() * pf::kMixRate * 64);
    pf::ResetPlatform();
}
BENCHMARK(BM_MixOneSecond64Channels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
