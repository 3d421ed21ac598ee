// Shared helpers of the music tests: a fresh engine, a data tree, small WAV
// files and an independent model of the random generator.
#pragma once
#include <cstdint>
#include <string>

#include "framework/globals.h"
#include "music/music.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "test_support.h"

namespace music_test {

// Puts every engine table and value back to its start-up state.
inline void ResetEngine() {
    using namespace hv;
    for (int& v : QVZM_inst) v = 0;
    for (int& v : QVZM_PatternHave) v = 0;
    for (int& v : QVZM_PatternUse) v = 0;
    for (float& v : QVZM_Pattern) v = 0.0f;
    for (int i = 0; i < 20; ++i) QVZM_Mute[i] = QVZM_MuteAhead[i] = QVZM_MuteAheadGo[i] = 0;
    for (std::string& s : QVZM_Set) s.clear();
    for (int i = 0; i < 5; ++i) QVZM_Many[i] = QVZM_Stretch[i] = 0;
    QVZM_Playing = QVZM_SongSeed = QVZM_SongAt = QVZM_PatternAt = QVZM_RowAt = QVZM_BeatAt = QVZM_Tempo = 0;
    QVZM_StereoSeperation = 0.0f;
    QVZM_Chord.clear();
    QVZM_DrumloopA.clear();
    QVZM_DrumloopB.clear();
    QVZM_BassBeat.clear();
    QVZM_MelodyBeat.clear();
    QVZM_MelodyBeatB.clear();
    for (int& c : Channel) c = 0;
    for (float& v : ChannelVol) v = 0.0f;
    Options[11] = 50;
    Options[13] = 50;
}

// A mono 16-bit PCM WAV: a sine of `freq` Hz lasting `frames` sample frames.
std::string Wav(int frames, double freq, int rate = 22050, double amplitude = 0.5);

// The generator written out from its definition (Schrage's form), to work out
// expected picks without the code under test.
struct RefRng {
    int32_t s = 4660;
    void Seed(int32_t v) {
        s = v & 0x7fffffff;
        if (s == 0 || s == 2147483647) s = 4660;
    }
    int32_t Step() {
        int32_t x = 48271 * (s % 44488) - 3399 * (s / 44488);
        if (x < 0) x += 2147483647;
        s = x;
        return x;
    }
    double U() {
        const int32_t a = Step() & 536870908;
        const int32_t b = Step() & 536870904;
        return (a + b / 134217728.0) / 536870912.0;
    }
    int Rand(int lo, int hi) {
        const double u = U();
        if (hi > lo) return lo + static_cast<int>(u * (hi - lo + 1));
        return hi + static_cast<int>(u * (lo - hi + 1));
    }
};

inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// The rule number and stretch draw that a picker with this reseed base and skip makes.
struct Pick {
    int rule, stretch;
};
inline Pick RefPick(int32_t seed, int songAt, int offset, int rules) {
    RefRng g;
    g.Seed(Wrap32(static_cast<int64_t>(seed) * 1024 + 1 + songAt + offset));
    for (int i = 0; i < songAt * 4 + offset; ++i) g.Rand(0, 1000);
    Pick p;
    p.rule = g.Rand(1, rules);
    p.stretch = g.Rand(0, 2);
    return p;
}

// A small rule file whose first pattern for seed 12345 is worked out by hand
// in rules_test.cpp.
inline const char* const kWorkedRules =
    "; worked example\n"
    "[Drums]\n"
    "STRETCH = FALSE\n"
    "\"1020\"\n"
    "\"30405\"\n"
    "[CHORDS]\n"
    "\"qrtb\"\n"
    "\"wwee\"\n"
    "[BASS]\n"
    "stretch double\n"
    "\"qz\"\n"
    "\"t\"\n"
    "[MELODY]\n"
    "Stretch=Random+\n"
    "\"qwe r\"\n"
    "[ACCOMPANY]\n"
    "\"i9\"\n";

}  // namespace music_test
