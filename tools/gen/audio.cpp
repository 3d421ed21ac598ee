// Sounds: the numbered effects, the instrument samples of the music engine and
// the title music. Everything is synthesised here from fixed seeds.
//
// Every melodic sample (bass, lead, accompany) sounds the reference note
// C4 = 261.63 Hz, so the engine's note ratios (about 0.3 to 3) stay in tune
// across instruments.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "parts.h"

namespace hv::gen {
namespace {

// Sample rate for every buffer, the WAV header, the filter coefficients and the Ogg encoder. N and
// T both divide or multiply by it, so durations written in seconds stay the same if it changes.
constexpr int kRate = 44100;
// NoteHz(0) returns exactly this value, and Bass, Lead and Accompany all synthesise at it. Pitched
// can therefore move any of them s semitones with a ratio of 2^(s/12).
constexpr double kRefHz = 261.63;  // C4: the pitch of every melodic sample

using Buf = std::vector<float>;

// Converts seconds to a sample count, truncating toward zero: N(0.5) is 22050, N(0.003) is 132
// (from 132.3).
int N(double secs) { return int(secs * kRate); }
// Time in seconds of sample i. T(44100) is 1.0, so every time-based lambda below sees seconds, not
// samples.
double T(int i) { return double(i) / kRate; }

// 6.9 is about ln 1000, so at t = attack + decay the value is near 0.001. Both branches give 1 at
// t = attack, so the curve has no step. With attack 0 the first branch never runs, so no division
// by zero happens.
double Env(double t, double attack, double decay) {
    // quick attack, exponential decay (decay = time to about -60 dB)
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) * 6.9 / decay);
}

// Phase is counted in cycles. The value is twice the distance from the nearest whole cycle: ph =
// 0.25 gives 0.5, and just past 0.5 it drops from near +1 to -1.
double Saw(double ph) { return 2 * (ph - std::floor(ph + 0.5)); }
// High while the fractional part of the phase is below duty. Duty 0.35 keeps each cycle at +1 for
// 35% of its length and at -1 for the rest.
double Square(double ph, double duty = 0.5) { return (ph - std::floor(ph)) < duty ? 1.0 : -1.0; }
// Peaks at +1 on whole cycles and at -1 on half cycles: ph = 0 gives 1, 0.25 gives 0, 0.5 gives
// -1.
double Tri(double ph) { return 1 - 4 * std::fabs(ph - std::floor(ph + 0.5)); }

// Simple one-pole filters, run in place.
void LowPass(Buf& b, double hz) {
    // Each sample moves y a fraction a of the way toward the input, with a = 1 -
    // e^(-2*pi*hz/rate). For 1800 Hz, a is about 0.226. y starts at 0 on every call, so no state
    // carries between buffers.
    double a = 1 - std::exp(-2 * kPi * hz / kRate), y = 0;
    // The smoothed value is written back over the input sample, so the filter runs in place.
    for (float& s : b) s = float(y += a * (s - y));
}
// Shares the low-pass coefficient; the high-pass output is what the one-pole smoother could not
// follow.
void HighPass(Buf& b, double hz) {
    double a = 1 - std::exp(-2 * kPi * hz / kRate), y = 0;
    for (float& s : b) {
        y += a * (s - y);
        // Input minus its running low-passed value. This removes content below hz and passes the
        // rest.
        s = float(s - y);
    }
}

// Fades the edges (no clicks), scales to one loudness, keeps peaks below clipping.
void Finish(Buf& b, double targetRms = 0.16) {
    // Fade lengths are 3 ms in and 20 ms out, capped at a quarter and a third of the buffer. For a
    // 529-sample click this gives 132 and 176 samples. An empty buffer gives 0 and 0, so neither
    // loop runs.
    int fadeIn = std::min<int>(N(0.003), int(b.size()) / 4), fadeOut = std::min<int>(N(0.02), int(b.size()) / 3);
    // Linear ramp: the first sample is multiplied by 0 and full level is reached after fadeIn
    // samples.
    for (int i = 0; i < fadeIn; ++i) b[i] *= float(i) / fadeIn;
    // Mirror of the fade-in, counted from the end, so the last sample becomes 0.
    for (int i = 0; i < fadeOut; ++i) b[b.size() - 1 - i] *= float(i) / fadeOut;
    double sum = 0, peak = 0;
    for (float s : b) {
        sum += double(s) * s;
        peak = std::max(peak, double(std::fabs(s)));
    }
    // A silent or empty buffer is left as is. This keeps rms and the gain below from dividing by
    // zero.
    if (sum <= 0 || peak <= 0) return;
    double rms = std::sqrt(sum / b.size());
    // Takes the smaller of the loudness gain and the clip limit. With rms 0.05 and peak 0.5, the
    // target 0.16 asks for 3.2, but 0.95/0.5 allows only 1.9, so 1.9 is used.
    double g = std::min(targetRms / rms, 0.95 / peak);
    for (float& s : b) s = float(s * g);
}

// Writes 16-bit mono PCM at kRate. The result is false when the file cannot be opened or when
// fclose reports an error.
bool WriteWav(const std::string& path, const Buf& b) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Writes least significant byte first, as RIFF requires, whatever the host byte order.
    auto u32 = [&](uint32_t v) {
        unsigned char c[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(c, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        unsigned char c[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(c, 1, 2, f);
    };
    // Two bytes per sample: a one-second buffer holds 88200 data bytes.
    uint32_t bytes = uint32_t(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after this field: "WAVE" and "fmt " (8), the fmt size field
    // (4), its 16-byte body, and the "data" header (8). That totals 36, plus the samples.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The fmt chunk body is 16 bytes for plain PCM.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Byte rate is rate times 2 bytes per mono frame. The next two fields are the block align (2
    // bytes) and the bits per sample (16).
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    std::vector<unsigned char> pcm(bytes);
    for (size_t i = 0; i < b.size(); ++i) {
        // Clamps to [-1, 1] before scaling, so overshoot saturates instead of wrapping. 0.5
        // becomes 16384 (16383.5 rounded away from zero), and -1 becomes -32767.
        int v = int(std::lround(std::clamp(double(b[i]), -1.0, 1.0) * 32767));
        // Low byte first, then high byte, from the two's complement bits. -1 is stored as 0xFF
        // 0xFF.
        pcm[i * 2] = uint8_t(v & 255);
        pcm[i * 2 + 1] = uint8_t((v >> 8) & 255);
    }
    std::fwrite(pcm.data(), 1, pcm.size(), f);
    // Success rests on the close succeeding.
    return std::fclose(f) == 0;
}

// Takes the buffer by value so Finish can scale its own copy. A failed write prints a message and
// clears out.ok, but later files are still attempted and counted.
void Emit(Out& out, const std::string& path, Buf b, double rms = 0.16) {
    Finish(b, rms);
    if (WriteWav(path, b)) {
        ++out.written;
    } else {
        std::fprintf(stderr, "hopvane-gen: cannot write %s\n", path.c_str());
        out.ok = false;
    }
}

// A tone whose frequency follows f(t), shaped by wave and envelope.
template <class FreqFn, class WaveFn, class EnvFn>
Buf Tone(double secs, FreqFn freq, WaveFn wave, EnvFn env) {
    // Phase is accumulated sample by sample from freq(t), instead of computing sin(f(t)*t). This
    // keeps sweeps such as the jump's 320 + 2600t free of phase jumps; that sweep reaches 788 Hz
    // at 0.18 s.
    Buf b(N(secs));
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(int(i));
        // Phase advances before the sample is computed, so sample 0 already sits at freq(0)/kRate
        // cycles, not at 0.
        ph += freq(t) / kRate;
        b[i] = float(wave(ph) * env(t));
    }
    return b;
}

// Each call passes its own seed number to the Rng. The dart burst, for example, uses 15 and 151
// for its two layers.
Buf Noise(double secs, uint64_t seed) {
    Rng r(seed);
    Buf b(N(secs));
    for (float& s : b) s = float(r.Range(-1, 1));
    return b;
}

// Grows into with zeros so b fits from sample at onward, then adds b scaled by gain. Mixing a
// 50-sample b at 80 into a 100-sample buffer resizes it to 130. An empty into simply takes the
// layered notes.
void Mix(Buf& into, const Buf& b, double gain = 1, int at = 0) {
    if (into.size() < b.size() + at) into.resize(b.size() + at, 0);
    for (size_t i = 0; i < b.size(); ++i) into[i + at] += float(b[i] * gain);
}

// Multiplies an existing buffer by Env, measured from its first sample.
void Shape(Buf& b, double attack, double decay) {
    for (size_t i = 0; i < b.size(); ++i) b[i] *= float(Env(T(int(i)), attack, decay));
}

// FM with the modulator at 3.5 times the carrier. The index 2.2*bright decays as e^(-6t): about
// 0.11 at 0.5 s for bright 1. The strike starts bright and settles toward a plain sine, and the
// envelope's decay equals secs, so the tail is near -60 dB at the end.
Buf Bell(double hz, double secs, double bright = 1) {
    // a soft FM bell
    Buf b(N(secs));
    // Separate carrier and modulator phases, each accumulated in cycles like Tone's.
    double pc = 0, pm = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(int(i));
        pm += hz * 3.5 / kRate;
        pc += hz / kRate;
        double idx = 2.2 * bright * std::exp(-t * 6);
        b[i] = float(std::sin(2 * kPi * pc + idx * std::sin(2 * kPi * pm)) * Env(t, 0.002, secs));
    }
    return b;
}

// Equal-tempered semitones from C4: NoteHz(12) is 523.26 Hz and NoteHz(-12) is 130.815 Hz.
double NoteHz(int semisFromC4) { return kRefHz * std::pow(2.0, semisFromC4 / 12.0); }

// Effects ----------------------------------------------------------------------------

Buf Effect(int n) {
    // Each effect number selects one recipe. Numbers without a case fall through to an empty
    // buffer; MakeSounds asks only for 2 to 30.
    switch (n) {
        case 2: {  // footstep
            Buf b = Noise(0.07, 2);
            LowPass(b, 1800);
            Shape(b, 0.001, 0.05);
            // A 130 Hz sine under the filtered noise gives the step a body. Only the relative gain
            // 0.8 matters, since Emit rescales the whole buffer afterwards.
            Mix(b, Tone(0.07, [](double) { return 130.0; }, [](double p) { return std::sin(2 * kPi * p); },
                        [](double t) { return Env(t, 0.001, 0.05); }), 0.8);
            return b;
        }
        case 3:  // jump: a springy rising blip
            return Tone(0.18, [](double t) { return 320 + 2600 * t; },
                        [](double p) { return 0.6 * Square(p, 0.35) + 0.4 * std::sin(2 * kPi * p); },
                        [](double t) { return Env(t, 0.004, 0.18); });
        case 4: {  // sphere: two bright chimes
            Buf b = Bell(NoteHz(28), 0.45);
            // The second chime starts 60 ms in. It ends at 0.46 s, so Mix grows the 0.45 s buffer
            // slightly.
            Mix(b, Bell(NoteHz(35), 0.4), 0.8, N(0.06));
            return b;
        }
        case 5: {  // climb step: a light wooden tap
            Buf b = Noise(0.05, 5);
            // High-pass then low-pass leave a band between roughly 900 and 3500 Hz.
            HighPass(b, 900);
            LowPass(b, 3500);
            Shape(b, 0.001, 0.03);
            Mix(b, Tone(0.05, [](double) { return 520.0; }, [](double p) { return Tri(p); },
                        [](double t) { return Env(t, 0.001, 0.04); }), 0.7);
            return b;
        }
        case 6:  // death: a wobbling fall
            // Pitch falls exponentially from 620 Hz to about 88 Hz at 0.75 s (620*e^-1.95), with a
            // 6% wobble at 60 rad/s on top. The 0.9 s decay outlasts the tone, so Finish's
            // fade-out closes the edge.
            return Tone(0.75, [](double t) { return 620 * std::exp(-t * 2.6) * (1 + 0.06 * std::sin(t * 60)); },
                        [](double p) { return 0.5 * Square(p) + 0.5 * Tri(p); },
                        [](double t) { return Env(t, 0.005, 0.9); });
        case 7: {  // landing, grip step: a soft thud
            Buf b = Noise(0.12, 7);
            LowPass(b, 700);
            Shape(b, 0.001, 0.08);
            Mix(b, Tone(0.12, [](double t) { return 110 - 40 * t; }, [](double p) { return std::sin(2 * kPi * p); },
                        [](double t) { return Env(t, 0.001, 0.1); }), 1.2);
            return b;
        }
        case 8: {  // push or pull: scrape
            Buf b = Noise(0.26, 8);
            HighPass(b, 400);
            LowPass(b, 2200);
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                // A 23 Hz tremolo swings the scrape between 0.2 and 1.0 of its level, under a 20
                // ms attack envelope.
                b[i] *= float((0.6 + 0.4 * std::sin(t * 2 * kPi * 23)) * Env(t, 0.02, 0.35));
            }
            return b;
        }
        case 9: {  // mechanical click
            Buf b = Noise(0.012, 9);
            HighPass(b, 2000);
            Shape(b, 0.0005, 0.01);
            // The click is copied before being mixed into itself, because Mix grows and writes its
            // target while reading its source. The copy lands 35 ms later at 0.7 as a second
            // click.
            Buf c = b;
            Mix(b, c, 0.7, N(0.035));
            Mix(b, Tone(0.05, [](double) { return 1800.0; }, [](double p) { return Square(p); },
                        [](double t) { return Env(t, 0.0005, 0.015); }), 0.3);
            return b;
        }
        case 10: {  // door blocks swap: a whoosh and a two-note turn
            Buf b = Noise(0.35, 10);
            LowPass(b, 2500);
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                // A half sine across the 0.35 s buffer swells the whoosh from 0 to 0.5 at 0.175 s
                // and back to 0.
                b[i] *= float(std::sin(kPi * std::min(1.0, t / 0.35)) * 0.5);
            }
            Mix(b, Bell(NoteHz(19), 0.25, 0.6), 0.6);
            // The second note of the turn, five semitones lower than the first, starts 100 ms
            // after it.
            Mix(b, Bell(NoteHz(14), 0.3, 0.6), 0.6, N(0.1));
            return b;
        }
        case 11: {  // zipline: a metallic zing
            Buf b = Tone(0.32, [](double t) { return 1500 + 300 * std::sin(t * 40); },
                         [](double p) { return std::sin(2 * kPi * p) + 0.3 * std::sin(6 * kPi * p); },
                         [](double t) { return Env(t, 0.01, 0.35); });
            Buf n = Noise(0.32, 11);
            HighPass(n, 4000);
            Shape(n, 0.01, 0.3);
            Mix(b, n, 0.3);
            return b;
        }
        case 12:  // big spring: a deep boing
            return Tone(0.55, [](double t) { return 180 + 260 * (1 - std::exp(-t * 8)) + 50 * std::sin(t * 70) * std::exp(-t * 4); },
                        [](double p) { return std::sin(2 * kPi * p) + 0.25 * Tri(2 * p); },
                        [](double t) { return Env(t, 0.003, 0.6); });
        case 13:  // small spring: a short high boing
            return Tone(0.3, [](double t) { return 380 + 420 * (1 - std::exp(-t * 12)) + 60 * std::sin(t * 90) * std::exp(-t * 6); },
                        [](double p) { return std::sin(2 * kPi * p) + 0.25 * Tri(2 * p); },
                        [](double t) { return Env(t, 0.002, 0.32); });
        case 14: {  // dart fired: thwip
            Buf b = Noise(0.12, 14);
            HighPass(b, 1500);
            Shape(b, 0.001, 0.06);
            Mix(b, Tone(0.1, [](double t) { return 2400 * std::exp(-t * 18); }, [](double p) { return Tri(p); },
                        [](double t) { return Env(t, 0.001, 0.09); }), 0.8);
            return b;
        }
        case 15: {  // dart bursts: crack and splinters
            Buf b = Noise(0.18, 15);
            HighPass(b, 800);
            Shape(b, 0.0005, 0.12);
            Buf c = Noise(0.05, 151);
            HighPass(c, 3000);
            Shape(c, 0.0005, 0.04);
            Mix(b, c, 0.6, N(0.04));
            return b;
        }
        case 16: {  // key or jetpack picked up: a quick rising arpeggio
            Buf b;
            const int notes[3] = {24, 28, 31};
            // Three notes 60 ms apart. The frequency lambda captures k by reference, which holds
            // because Tone calls it before the loop moves on.
            for (int k = 0; k < 3; ++k)
                Mix(b, Tone(0.16, [&](double) { return NoteHz(notes[k]); },
                            [](double p) { return 0.5 * Square(p, 0.25) + 0.5 * std::sin(2 * kPi * p); },
                            [](double t) { return Env(t, 0.002, 0.15); }), 1, N(0.06 * k));
            return b;
        }
        case 17: {  // door unlocked: clunk then a rising chime
            Buf b = Noise(0.08, 17);
            LowPass(b, 900);
            Shape(b, 0.001, 0.07);
            Mix(b, Bell(NoteHz(12), 0.4), 0.6, N(0.08));
            Mix(b, Bell(NoteHz(19), 0.4), 0.6, N(0.16));
            Mix(b, Bell(NoteHz(24), 0.5), 0.6, N(0.24));
            return b;
        }
        case 18: {  // flame thrower: a roar
            Buf b = Noise(0.6, 18);
            LowPass(b, 900);
            Buf h = Noise(0.6, 181);
            HighPass(h, 2500);
            Mix(b, h, 0.15);
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                // Rises over the first 60 ms and falls over the last 250 ms; at t = 0.5 the factor
                // is (0.6-0.5)/0.25 = 0.4.
                double e = std::min(1.0, t / 0.06) * std::min(1.0, (0.6 - t) / 0.25);
                b[i] *= float(e * (0.8 + 0.2 * std::sin(t * 2 * kPi * 13)));
            }
            return b;
        }
        case 19: {  // block lands: heavy thud
            Buf b = Noise(0.25, 19);
            LowPass(b, 400);
            Shape(b, 0.001, 0.18);
            Mix(b, Tone(0.25, [](double t) { return 75 - 25 * t; }, [](double p) { return std::sin(2 * kPi * p); },
                        [](double t) { return Env(t, 0.001, 0.22); }), 1.4);
            return b;
        }
        case 20: {  // exit reached: a bright fanfare
            Buf b;
            const int notes[5] = {12, 16, 19, 24, 28};
            // Five bells 90 ms apart; the last one rings for 0.9 s instead of 0.5 s.
            for (int k = 0; k < 5; ++k) Mix(b, Bell(NoteHz(notes[k]), k == 4 ? 0.9 : 0.5), 0.7, N(0.09 * k));
            // The closing two-bell chord enters at 0.36 s, together with the fifth note, at lower
            // gain and brightness.
            Mix(b, Bell(NoteHz(24), 0.9, 0.5), 0.4, N(0.36));
            Mix(b, Bell(NoteHz(31), 0.9, 0.5), 0.4, N(0.36));
            return b;
        }
        case 21:  // fuse tick
            return Tone(0.04, [](double) { return 2200.0; }, [](double p) { return Square(p); },
                        [](double t) { return Env(t, 0.0005, 0.025); });
        case 22: {  // explosion
            Buf b = Noise(1.2, 22);
            LowPass(b, 1200);
            // A second low-pass straight after the first gives a steeper roll-off than one pass.
            LowPass(b, 1500);
            Shape(b, 0.002, 1.0);
            Mix(b, Tone(1.0, [](double t) { return 65 * std::exp(-t * 1.5); },
                        [](double p) { return std::sin(2 * kPi * p); }, [](double t) { return Env(t, 0.002, 0.8); }),
                1.2);
            Buf c = Noise(0.15, 221);
            HighPass(c, 1500);
            Shape(c, 0.0005, 0.12);
            Mix(b, c, 0.6);
            return b;
        }
        case 23: {  // level intro: a rising swoosh
            Buf b = Noise(0.6, 23);
            double y = 0;
            for (size_t i = 0; i < b.size(); ++i) {  // a sweeping low-pass
                double t = T(int(i));
                // The cutoff is recomputed each sample, sweeping from 300 Hz to 5300 Hz across 0.6
                // s.
                double a = 1 - std::exp(-2 * kPi * (300 + 5000 * t / 0.6) / kRate);
                y += a * (b[i] - y);
                // The half-sine window takes the swoosh from 0 up and back to 0 at both ends.
                b[i] = float(y * std::sin(kPi * t / 0.6));
            }
            return b;
        }
        case 24: {  // level intro: a soft chord
            Buf b;
            // Chord tones 12, 16, 19 and 24 semitones above C4. Their offsets 0.03*(k%5) are 0,
            // 0.12, 0.06 and 0.06 s, so the chord spreads slightly.
            for (int k : {0, 4, 7, 12}) Mix(b, Bell(NoteHz(k + 12), 0.9, 0.4), 0.5, N(0.03 * (k % 5)));
            return b;
        }
        case 25: {  // footstep on ice: crisp and slidy
            Buf b = Noise(0.1, 25);
            HighPass(b, 3000);
            Shape(b, 0.001, 0.08);
            Mix(b, Tone(0.1, [](double t) { return 3000 - 8000 * t; }, [](double p) { return Tri(p); },
                        [](double t) { return Env(t, 0.001, 0.07); }), 0.25);
            return b;
        }
        case 26: {  // jetpack on: a rumble that kicks in
            Buf b = Noise(0.45, 26);
            LowPass(b, 600);
            Buf h = Noise(0.45, 261);
            HighPass(h, 2000);
            Mix(b, h, 0.12);
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                // 120 ms rise, 150 ms fall at the end, and a 30 Hz flutter between 0.7 and 1.0.
                b[i] *= float(std::min(1.0, t / 0.12) * std::min(1.0, (0.45 - t) / 0.15) * (0.85 + 0.15 * std::sin(t * 2 * kPi * 30)));
            }
            return b;
        }
        case 27: {  // jetpack out: sputter and a falling whine
            Buf b = Noise(0.5, 27);
            LowPass(b, 800);
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                // A 14 Hz gate switches between full level and 0.15 for the sputter.
                b[i] *= float((std::sin(t * 2 * kPi * 14) > 0 ? 1.0 : 0.15) * Env(t, 0.005, 0.5));
            }
            Mix(b, Tone(0.5, [](double t) { return 700 * std::exp(-t * 3); }, [](double p) { return Tri(p); },
                        [](double t) { return Env(t, 0.01, 0.5); }), 0.5);
            return b;
        }
        case 28:  // teleport, gravity flip: a warbling rise
            // Pitch rises exponentially from 300 Hz to about 1428 Hz at 0.6 s (300*e^1.56), with
            // an 8% warble at 18 Hz.
            return Tone(0.6, [](double t) { return 300 * std::exp(t * 2.6) * (1 + 0.08 * std::sin(t * 2 * kPi * 18)); },
                        [](double p) { return std::sin(2 * kPi * p) + 0.4 * std::sin(4 * kPi * p + 1); },
                        [](double t) { return std::sin(kPi * std::min(1.0, t / 0.6)); });
        case 29: {  // last must-collect sphere, "Unlocked": a sparkling run
            Buf b;
            const int notes[6] = {19, 24, 28, 31, 36, 40};
            // Six bells 70 ms apart, climbing in pitch.
            for (int k = 0; k < 6; ++k) Mix(b, Bell(NoteHz(notes[k]), 0.5), 0.6, N(0.07 * k));
            return b;
        }
        case 30:  // title menu move: a tiny blip
            // Pitch rises from 1100 Hz to 1190 Hz over the 60 ms blip.
            return Tone(0.06, [](double t) { return 1100 + 1500 * t; }, [](double p) { return Square(p, 0.3); },
                        [](double t) { return Env(t, 0.001, 0.05); });
    }
    // An unknown number yields an empty buffer. Finish then returns early, and WriteWav writes a
    // header with no samples.
    return {};
}

// Instrument samples ---------------------------------------------------------------

Buf Drum(int kit, int n) {
    // Kit 1 has its own recipes; any other kit value takes the second set. Within a kit, n of 8 or
    // out of range reaches the default case.
    if (kit == 1) {
        switch (n) {
            case 1: {  // kick
                // Pitch drops from 170 Hz toward 50 Hz; by 0.1 s it is about 56 Hz (50 +
                // 120*e^-3).
                Buf b = Tone(0.35, [](double t) { return 50 + 120 * std::exp(-t * 30); },
                             [](double p) { return std::sin(2 * kPi * p); }, [](double t) { return Env(t, 0.001, 0.3); });
                Buf c = Noise(0.01, 101);
                // A 10 ms noise burst at the start adds the beater click.
                Mix(b, c, 0.3);
                return b;
            }
            case 2: {  // snare
                Buf b = Noise(0.25, 102);
                HighPass(b, 700);
                Shape(b, 0.001, 0.18);
                Mix(b, Tone(0.12, [](double t) { return 190 - 40 * t; }, [](double p) { return Tri(p); },
                            [](double t) { return Env(t, 0.001, 0.1); }), 0.7);
                return b;
            }
            case 3: {  // closed hat
                Buf b = Noise(0.06, 103);
                HighPass(b, 6000);
                Shape(b, 0.0005, 0.04);
                return b;
            }
            case 4: {  // open hat
                Buf b = Noise(0.35, 104);
                HighPass(b, 5000);
                Shape(b, 0.001, 0.3);
                return b;
            }
            case 5: case 6: {  // toms
                // Toms at 110 and 170 Hz. Each starts 50% sharp and settles within about 0.1 s.
                double f0 = n == 5 ? 110 : 170;
                return Tone(0.35, [=](double t) { return f0 * (1 + 0.5 * std::exp(-t * 20)); },
                            [](double p) { return std::sin(2 * kPi * p); }, [](double t) { return Env(t, 0.001, 0.3); });
            }
            case 7: {  // clap
                Buf b;
                for (int k = 0; k < 3; ++k) {
                    Buf c = Noise(0.15, 107 + k);
                    HighPass(c, 900);
                    LowPass(c, 5000);
                    Shape(c, 0.0005, k == 2 ? 0.13 : 0.02);
                    // Three noise bursts 11 ms apart; only the third has the longer 0.13 s tail,
                    // which gives the clap's smear.
                    Mix(b, c, 1, N(0.011 * k));
                }
                return b;
            }
            default: {  // rim
                Buf b = Tone(0.05, [](double) { return 1700.0; }, [](double p) { return Tri(p); },
                             [](double t) { return Env(t, 0.0005, 0.03); });
                Buf c = Noise(0.02, 108);
                HighPass(c, 2500);
                Shape(c, 0.0005, 0.015);
                Mix(b, c, 0.6);
                return b;
            }
        }
    }
    // Every kit other than 1 uses these recipes.
    switch (n) {
        case 1:  // deep round kick
            return Tone(0.6, [](double t) { return 42 + 80 * std::exp(-t * 18); },
                        [](double p) { return std::sin(2 * kPi * p); }, [](double t) { return Env(t, 0.002, 0.55); });
        case 2: {  // brushed snare
            Buf b = Noise(0.3, 202);
            HighPass(b, 1500);
            LowPass(b, 7000);
            Shape(b, 0.01, 0.25);
            return b;
        }
        case 3: {  // shaker
            Buf b = Noise(0.12, 203);
            HighPass(b, 5000);
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                b[i] *= float(std::sin(kPi * std::min(1.0, t / 0.12)));
            }
            return b;
        }
        case 4:  // cowbell
            // Two squares at a 1.48 ratio, 560 Hz and about 829 Hz, make the cowbell's clang.
            return Tone(0.3, [](double) { return 560.0; },
                        [](double p) { return 0.5 * Square(p) + 0.5 * Square(p * 1.48); },
                        [](double t) { return Env(t, 0.001, 0.25); });
        case 5: case 6: {  // congas
            double f0 = n == 5 ? 200 : 300;
            return Tone(0.3, [=](double t) { return f0 * (1 + 0.15 * std::exp(-t * 40)); },
                        [](double p) { return std::sin(2 * kPi * p) + 0.2 * std::sin(4 * kPi * p); },
                        [](double t) { return Env(t, 0.001, 0.22); });
        }
        case 7: {  // ride
            Buf b = Noise(0.8, 207);
            HighPass(b, 4000);
            Shape(b, 0.002, 0.7);
            // A 2400 Hz bell under the noise adds the ride's ping. Drums are unpitched, so this is
            // not at kRefHz.
            Mix(b, Bell(2400, 0.8, 0.8), 0.2);
            return b;
        }
        default: {  // tambourine
            Buf b = Noise(0.2, 208);
            HighPass(b, 7000);
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                // A 70 Hz amplitude ripple between 0.2 and 1.0 imitates the jingles.
                b[i] *= float(Env(t, 0.001, 0.18) * (0.6 + 0.4 * std::sin(t * 2 * kPi * 70)));
            }
            return b;
        }
    }
}

// All at the reference pitch.
Buf Bass(int n) {
    // Every tone here is built on f. The noise layer in the default case carries no pitch.
    const double f = kRefHz;
    switch (n) {
        case 1:  // round sine with a little body
            return Tone(0.8, [=](double) { return f; },
                        [](double p) { return std::sin(2 * kPi * p) + 0.3 * std::sin(4 * kPi * p); },
                        [](double t) { return Env(t, 0.005, 0.9); });
        case 2: {  // plucked saw
            Buf b = Tone(0.7, [=](double) { return f; }, [](double p) { return Saw(p); },
                         [](double t) { return Env(t, 0.003, 0.7); });
            LowPass(b, 900);
            return b;
        }
        case 3: {  // square pluck
            Buf b = Tone(0.6, [=](double) { return f; }, [](double p) { return Square(p, 0.4); },
                         [](double t) { return Env(t, 0.003, 0.5); });
            LowPass(b, 1200);
            return b;
        }
        case 4: {  // FM bass
            Buf b(N(0.7));
            double pc = 0, pm = 0;
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                pc += f / kRate;
                // The modulator runs at the carrier frequency. Its index 1.6 decays as e^(-5t), so
                // the growl fades into a near sine.
                pm += f / kRate;
                b[i] = float(std::sin(2 * kPi * pc + 1.6 * std::exp(-t * 5) * std::sin(2 * kPi * pm)) *
                             Env(t, 0.004, 0.75));
            }
            return b;
        }
        default: {  // soft triangle with a thumb attack
            Buf b = Tone(0.75, [=](double) { return f; }, [](double p) { return Tri(p); },
                         [](double t) { return Env(t, 0.004, 0.8); });
            Buf c = Noise(0.02, 305);
            LowPass(c, 1500);
            Shape(c, 0.001, 0.015);
            Mix(b, c, 0.5);
            return b;
        }
    }
}

Buf Lead(int n) {
    const double f = kRefHz;
    switch (n) {
        case 1: {  // square lead with a gentle vibrato, softened so it stays sweet when pitched up
            // Vibrato of plus or minus 0.6% at 5.5 Hz; min(1, 4t) fades its depth in over the
            // first 0.25 s.
            Buf b = Tone(0.7, [=](double t) { return f * (1 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4)); },
                         [](double p) { return 0.6 * Square(p, 0.5); }, [](double t) { return Env(t, 0.01, 0.8); });
            LowPass(b, 3500);
            return b;
        }
        case 2: {  // bright saw
            Buf b = Tone(0.6, [=](double) { return f; },
                         [](double p) { return 0.5 * Saw(p) + 0.5 * Saw(p * 1.004); },
                         [](double t) { return Env(t, 0.005, 0.6); });
            LowPass(b, 3000);
            return b;
        }
        case 3:  // bell
            // The FM bell at the reference pitch, 0.9 s long.
            return Bell(f, 0.9);
        case 4: {  // flute: sine with breath
            Buf b = Tone(0.7, [=](double t) { return f * (1 + 0.004 * std::sin(2 * kPi * 5 * t)); },
                         [](double p) { return std::sin(2 * kPi * p) + 0.15 * std::sin(4 * kPi * p); },
                         [](double t) { return std::min(1.0, t / 0.04) * Env(t, 0.001, 0.9); });
            Buf c = Noise(0.7, 404);
            HighPass(c, 1500);
            LowPass(c, 4000);
            Shape(c, 0.03, 0.4);
            Mix(b, c, 0.12);
            return b;
        }
        case 5: {  // marimba
            Buf b = Tone(0.6, [=](double) { return f; }, [](double p) { return std::sin(2 * kPi * p); },
                         [](double t) { return Env(t, 0.001, 0.5); });
            // A short partial at 4f (two octaves up) gives the mallet strike.
            Mix(b, Tone(0.2, [=](double) { return f * 4; }, [](double p) { return std::sin(2 * kPi * p); },
                        [](double t) { return Env(t, 0.001, 0.1); }), 0.35);
            return b;
        }
        default: {  // pluck: a string made of a short noise loop
            // The delay loop's length sets the pitch: 44100/261.63 rounds to 169 samples, so the
            // string sounds near 260.9 Hz.
            int period = int(std::lround(kRate / f));
            Rng r(406);
            Buf line(period);
            for (float& s : line) s = float(r.Range(-1, 1));
            Buf b(N(0.8));
            for (size_t i = 0; i < b.size(); ++i) {
                size_t k = i % period, k1 = (i + 1) % period;
                float v = line[k];
                // Each read replaces its slot with the average of itself and the next sample,
                // scaled by 0.498. Every trip round the loop dulls the highs and loses a little
                // level, so the note fades.
                line[k] = 0.498f * (line[k] + line[k1]);
                b[i] = v;
            }
            LowPass(b, 4000);
            return b;
        }
    }
}

Buf Accompany(int n) {
    const double f = kRefHz;
    switch (n) {
        case 1: {  // warm pad of detuned saws
            // Three saws at ratios 1, 1.006 and 0.995 beat against each other to thicken the pad.
            Buf b = Tone(1.3, [=](double) { return f; },
                         [](double p) { return Saw(p) + Saw(p * 1.006) + Saw(p * 0.995); },
                         [](double t) { return std::min(1.0, t / 0.12) * Env(t, 0.001, 1.6); });
            LowPass(b, 1400);
            // A second pass steepens the roll-off of the first.
            LowPass(b, 1800);
            return b;
        }
        case 2: {  // electric piano
            Buf b(N(1.1));
            double pc = 0, pm = 0;
            for (size_t i = 0; i < b.size(); ++i) {
                double t = T(int(i));
                pc += f / kRate;
                // The modulator runs at 14 times the carrier with an index of 0.9 decaying at 12
                // per second, for a short bright attack.
                pm += f * 14 / kRate;
                b[i] = float((std::sin(2 * kPi * pc + 0.9 * std::exp(-t * 12) * std::sin(2 * kPi * pm)) +
                              0.3 * std::sin(4 * kPi * pc)) * Env(t, 0.002, 1.2));
            }
            return b;
        }
        case 3:  // organ
            return Tone(1.0, [=](double) { return f; },
                        [](double p) {
                            // Harmonics 1 to 4 at weights 1, 0.5, 0.3 and 0.15. The envelope rises
                            // over 20 ms and falls linearly to 0 at 1.0 s.
                            return std::sin(2 * kPi * p) + 0.5 * std::sin(4 * kPi * p) + 0.3 * std::sin(6 * kPi * p) +
                                   0.15 * std::sin(8 * kPi * p);
                        },
                        [](double t) { return std::min(1.0, t / 0.02) * std::min(1.0, (1.0 - t) / 0.3); });
        case 4: {  // string section
            Buf b = Tone(1.3, [=](double t) { return f * (1 + 0.004 * std::sin(2 * kPi * 6 * t)); },
                         [](double p) { return Saw(p) + 0.6 * Saw(p * 1.003); },
                         [](double t) { return std::min(1.0, t / 0.2) * Env(t, 0.001, 1.8); });
            LowPass(b, 2200);
            return b;
        }
        case 5:  // glockenspiel
            return Tone(1.0, [=](double) { return f; },
                        [](double p) { return std::sin(2 * kPi * p) + 0.4 * std::sin(2 * kPi * p * 2.76); },
                        [](double t) { return Env(t, 0.001, 1.0); });
        default: {  // soft "ooh"
            Buf b = Tone(1.2, [=](double t) { return f * (1 + 0.005 * std::sin(2 * kPi * 5 * t)); },
                         [](double p) { return Tri(p) + 0.3 * std::sin(6 * kPi * p); },
                         [](double t) { return std::min(1.0, t / 0.1) * Env(t, 0.001, 1.5); });
            LowPass(b, 1500);
            return b;
        }
    }
}

// Title music -----------------------------------------------------------------------

// A small score: pentatonic melody over I-vi-IV-V, with bass, pad and light drums.
void Place(std::vector<float>& L, std::vector<float>& R, const Buf& b, double at, double gain, double pan) {
    // Start is truncated to a whole sample. Samples past the end of L are dropped, and R is
    // expected to be as long as L.
    int start = N(at);
    // Constant-power pan: pan 0 gives each side gain*0.707, and pan -1 sends everything left.
    double gl = gain * std::sqrt(0.5 * (1 - pan)), gr = gain * std::sqrt(0.5 * (1 + pan));
    for (size_t i = 0; i < b.size() && start + i < L.size(); ++i) {
        L[start + i] += float(b[i] * gl);
        R[start + i] += float(b[i] * gr);
    }
}

// Linear-interpolation resampling. The length is the sample length divided by ratio, capped at
// maxSecs: ratio 2 on a 0.8 s sample gives 0.4 s, an octave up.
Buf Pitched(const Buf& sample, double ratio, double maxSecs) {
    // plays a reference-pitch sample at ratio, as the game's mixer would
    size_t n = std::min<size_t>(size_t(sample.size() / ratio), size_t(N(maxSecs)));
    Buf b(n);
    for (size_t i = 0; i < n; ++i) {
        double pos = i * ratio;
        size_t k = size_t(pos);
        double fr = pos - k;
        // Past the last sample the next value is taken as 0.
        float a = sample[k], c = k + 1 < sample.size() ? sample[k + 1] : 0;
        b[i] = float(a + (c - a) * fr);
    }
    // The last 20 ms, or a quarter of a short note, fades out so notes cut by maxSecs end without
    // a click. A zero-length result skips the loop.
    int fade = std::min<int>(int(n) / 4, N(0.02));
    for (int i = 0; i < fade; ++i) b[n - 1 - i] *= float(i) / fade;
    return b;
}

bool EncodeOgg(const std::string& path, const std::vector<float>& L, const std::vector<float>& R) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Stereo VBR at quality 0.4. If setup fails, only the info is cleared and false is returned.
    if (vorbis_encode_init_vbr(&vi, 2, kRate, 0.4f) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "Hopvane");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x486F7076);  // fixed serial: the same bytes on every run
    FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f != nullptr;
    ogg_page og;
    ogg_packet op;
    // With force, ogg_stream_flush emits even partial pages; otherwise only full pages come out.
    // When the file did not open, pages are produced and dropped, and ok is already false.
    auto flushPages = [&](bool force) {
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            if (f) {
                std::fwrite(og.header, 1, og.header_len, f);
                std::fwrite(og.body, 1, og.body_len, f);
            }
        }
    };
    {
        // The three header packets go in first and are forced onto their own pages, so audio data
        // starts on a fresh page.
        ogg_packet h, hc, hcode;
        vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
        ogg_stream_packetin(&os, &h);
        ogg_stream_packetin(&os, &hc);
        ogg_stream_packetin(&os, &hcode);
        flushPages(true);
    }
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // Up to 4096 frames per pass. R is read at the same positions, so it must be at least as
        // long as L.
        size_t n = std::min(chunk, L.size() - pos);
        if (n == 0) {
            // Writing zero samples tells the encoder the input has ended, so it can finish the
            // last blocks and mark end of stream.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            // The analysis buffer holds one array per channel, so each channel is copied on its
            // own.
            std::memcpy(buf[0], L.data() + pos, n * sizeof(float));
            std::memcpy(buf[1], R.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        // Drains every block the encoder has ready, and every packet of each block, before more
        // input is fed.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flushPages(false);
                // og holds the last page that flushPages wrote; a page carrying the end-of-stream
                // flag stops the loop.
                if (ogg_page_eos(&og)) eos = true;
            }
        }
        if (n == 0) {
            // After the end signal, any remaining packets are forced out and the loop ends even if
            // no end-of-stream page was seen.
            flushPages(true);
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // ok stays true only when both the open and the close succeeded.
    if (f) ok = std::fclose(f) == 0 && ok;
    return ok;
}

void TitleMusic(Out& out) {
    // At 112 bpm a beat is about 0.536 s and a bar about 2.143 s.
    const double bpm = 112, beat = 60 / bpm, bar = 4 * beat;
    const int bars = 34;
    // 34 bars are about 72.86 s; 3 s more leave room for the last notes to ring out.
    const double total = bars * bar + 3.0;
    // Both channels are sized once. Place drops anything that would fall past the end.
    std::vector<float> L(N(total), 0), R(N(total), 0);
    // chord roots in semitones from C4; the B part borrows IV-V-iii-vi
    const int progA[4] = {0, -3, -7, -5}, progB[4] = {-7, -5, -8, -3};
    const bool minor[12] = {false, false, false, false, true, false, false, false, false, true, false, false};
    (void)minor;
    // Kick, snare and closed hat come from kit 1; the shaker comes from kit 2.
    Buf kick = Drum(1, 1), snare = Drum(1, 2), hat = Drum(1, 3), shaker = Drum(2, 3);
    // Place does not normalise, so each drum is set to its own loudness here.
    Finish(kick, 0.2);
    Finish(snare, 0.16);
    Finish(hat, 0.1);
    Finish(shaker, 0.08);
    // the pad holds through each bar, so it gets a sample of its own length
    Buf padS = Tone(bar + 0.6, [=](double) { return kRefHz; },
                    [](double p) { return Saw(p) + Saw(p * 1.005) + Saw(p * 0.996); },
                    [=](double t) { return std::min(1.0, t / 0.15) * std::min(1.0, (bar + 0.6 - t) / 0.5); });
    // Two passes soften the detuned saws more steeply than one.
    LowPass(padS, 1200);
    LowPass(padS, 1600);
    // Bass 1, the bell lead, the pluck lead and the glockenspiel, all at the reference pitch.
    Buf bassS = Bass(1), bellS = Lead(3), pluckS = Lead(6), glockS = Accompany(5);
    // All five are brought to the default 0.16 rms before placing.
    for (Buf* b : {&bassS, &padS, &bellS, &pluckS, &glockS}) Finish(*b);
    const int penta[10] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};  // C major pentatonic from C4
    // This Rng drives compose alone. tuneA is drawn before tuneB, so swapping the two calls
    // changes both tunes.
    Rng r(2024);
    // the A tune is written once and repeated, so the ear has something to hold
    int tuneA[8][8], tuneB[8][8];
    // Fills 8 bars of 8 eighth notes as semitones from C4. -99 marks a rest; the walk starts at
    // index 5, which is 12 semitones.
    auto compose = [&](int tune[8][8], const int* prog) {
        int idx = 5;
        for (int b = 0; b < 8; ++b)
            for (int s = 0; s < 8; ++s) {
                // Odd eighths rest when r.Next() is below 0.45, and the last eighth of every odd
                // bar always rests.
                bool rest = (s % 2 == 1 && r.Next() < 0.45) || (s == 7 && b % 2 == 1);
                if (rest) {
                    tune[b][s] = -99;
                    continue;
                }
                // Steps by r.Int(-2, 2) and is clamped to indices 2 to 9, so notes stay between 4
                // and 21 semitones.
                idx = std::clamp(idx + r.Int(-2, 2), 2, 9);
                if (s == 0) {  // land on a chord tone at the bar line
                    // Reduces a negative root to 0 to 11: -3 becomes 9, -7 becomes 5.
                    int root = ((prog[b % 4] % 12) + 12) % 12;
                    int best = idx, bestD = 99;
                    // Finds the nearest index whose pitch class is the root, a third or the fifth.
                    // For root 5 and idx 6, index 5 (pitch class 0) is one step away and wins.
                    // Ties keep the lower index, and with no match idx stays.
                    for (int k = 2; k < 10; ++k) {
                        int pc = penta[k] % 12;
                        int d = std::abs(k - idx);
                        bool chordTone = pc == root || pc == (root + 4) % 12 || pc == (root + 3) % 12 ||
                                         pc == (root + 7) % 12;
                        if (chordTone && d < bestD) {
                            best = k;
                            bestD = d;
                        }
                    }
                    idx = best;
                }
                // Stored as semitones from C4, ready for a Pitched ratio.
                tune[b][s] = penta[idx];
            }
    };
    compose(tuneA, progA);
    compose(tuneB, progB);
    for (int b = 0; b < bars; ++b) {
        // Music starts half a second in.
        double t0 = 0.5 + b * bar;
        // Bars 0 to 3 are the intro, 12 to 19 the B part and 30 to 33 the outro.
        bool intro = b < 4, outro = b >= 30, partB = (b >= 12 && b < 20);
        const int* prog = partB ? progB : progA;
        int root = prog[b % 4];
        // Roots -3 and -8 take a minor third in the pad; all others take a major third.
        bool minorChord = root == -3 || root == -8;
        // pad: root, third, fifth
        for (int iv : {0, minorChord ? 3 : 4, 7})
            Place(L, R, Pitched(padS, std::pow(2.0, (root + iv) / 12.0), bar + 0.5), t0, outro ? 0.12 : 0.15,
                  iv == 0 ? 0 : (iv == 7 ? 0.4 : -0.4));
        // The intro has only pad and glockenspiel; bass and drums join from bar 4.
        if (!intro) {  // bass on beats 1 and 3, a walk-up on 4
            for (int beatN : {0, 2, 3}) {
                // Bass sits an octave below the root; on beat 4 it plays the fifth above that.
                int note = root - 12 + (beatN == 3 ? 7 : 0);
                // Each bass note is cut at 1.8 beats, so it ends before the same beat in the next
                // bar comes round.
                Place(L, R, Pitched(bassS, std::pow(2.0, note / 12.0), beat * 1.8), t0 + beatN * beat, 0.5, -0.1);
            }
            for (int k = 0; k < 8; ++k) {  // drums
                double t = t0 + k * beat / 2;
                // The final bar has no drums: the break comes at its first eighth.
                if (outro && b == bars - 1) break;
                // Kick on beats 1 and 3, plus the eighth after beat 3 on odd bars.
                if (k == 0 || k == 4 || (k == 5 && b % 2)) Place(L, R, kick, t, 0.55, 0);
                if (k == 2 || k == 6) Place(L, R, snare, t, 0.35, 0.1);
                // Hat on even eighths and shaker on odd ones, panned to opposite sides.
                Place(L, R, k % 2 ? shaker : hat, t, 0.22, k % 2 ? -0.35 : 0.35);
            }
        }
        // melody: the A tune, then B, then A again; a glockenspiel echo in the outro
        int (*tune)[8] = partB ? tuneB : tuneA;
        // Row (b - 4) % 8 gives bar 4 row 0, bar 12 row 0 of tune B, and bar 20 row 0 of tune A
        // again. From bar 20 the pluck replaces the bell.
        if (!intro && !outro) {
            int row = (b - 4) % 8;
            for (int s = 0; s < 8; ++s) {
                int note = tune[row][s];
                // Rests leave the eighth empty.
                if (note == -99) continue;
                const Buf& voice = (b >= 20) ? pluckS : bellS;
                Place(L, R, Pitched(voice, std::pow(2.0, note / 12.0), beat * 1.5), t0 + s * beat / 2, 0.42, 0.05);
            }
        } else {
            // Intro and outro play every other eighth on the glockenspiel. The intro reads tuneA
            // rows 0 to 3; the outro reads tuneB rows 6, 7, 0 and 1.
            for (int s = 0; s < 8; s += 2) {
                int note = (intro ? tuneA : tuneB)[b % 8][s];
                // A rest is replaced by the chord root an octave up, so the glockenspiel never
                // drops a beat.
                if (note == -99) note = 12 + root;
                // The ratio 2^((note+12)/12) * 0.5 equals 2^(note/12). The pan alternates -0.5,
                // 0.5, -0.5, 0.5 across the four notes.
                Place(L, R, Pitched(glockS, std::pow(2.0, (note + 12) / 12.0) * 0.5, beat * 2), t0 + s * beat / 2,
                      0.2, s % 4 ? 0.5 : -0.5);
            }
        }
    }
    // master: a gentle limiter and a fade at the very end
    double peak = 0;
    // One peak over both channels, so the stereo balance is kept.
    for (size_t i = 0; i < L.size(); ++i) peak = std::max({peak, double(std::fabs(L[i])), double(std::fabs(R[i]))});
    // The loudest sample becomes 0.89; a silent mix keeps gain 1.
    double g = peak > 0 ? 0.89 / peak : 1;
    size_t fade = N(2.5);
    for (size_t i = 0; i < L.size(); ++i) {
        // Linear fade over the last 2.5 s: halfway through it the factor is 0.5, and it nears 0 at
        // the last sample.
        double e = i + fade > L.size() ? double(L.size() - i) / fade : 1.0;
        L[i] = float(L[i] * g * e);
        R[i] = float(R[i] * g * e);
    }
    // out.game is joined to the file name with no separator added.
    std::string path = out.game + "Hopvane.ogg";
    if (EncodeOgg(path, L, R)) {
        ++out.written;
    } else {
        std::fprintf(stderr, "hopvane-gen: cannot write %s\n", path.c_str());
        out.ok = false;
    }
}

}  // namespace

// Counts shared with the rule file's author: see the report.
constexpr int kBassSamples = 5, kLeadSamples = 6, kAccompanySamples = 6;

// Writes effects 2 to 30 as zero-padded names such as 002.wav, then encodes the title music.
void MakeSounds(Out& out) {
    for (int n = 2; n <= 30; ++n) {
        char name[16];
        // %03d pads to three digits: 7 becomes 007.wav.
        std::snprintf(name, sizeof name, "%03d.wav", n);
        Emit(out, out.game + name, Effect(n));
    }
    TitleMusic(out);
}

void MakeMusicSamples(Out& out) {
    // Sixteen drum files, d1-1 to d2-8, each normalised to 0.14 rms; the instruments use 0.18,
    // 0.14 and 0.12.
    for (int kit = 1; kit <= 2; ++kit)
        for (int n = 1; n <= 8; ++n)
            Emit(out, out.music + "d" + std::to_string(kit) + "-" + std::to_string(n) + ".wav", Drum(kit, n), 0.14);
    for (int n = 1; n <= kBassSamples; ++n) Emit(out, out.music + "bass" + std::to_string(n) + ".wav", Bass(n), 0.18);
    for (int n = 1; n <= kLeadSamples; ++n) Emit(out, out.music + "lead" + std::to_string(n) + ".wav", Lead(n), 0.14);
    for (int n = 1; n <= kAccompanySamples; ++n)
        Emit(out, out.music + "accompany" + std::to_string(n) + ".wav", Accompany(n), 0.12);
    // The engine takes the highest number present as the count, so a sample
    // left over from an older tree with more timbres must go.
    const std::pair<const char*, int> counts[] = {
        {"bass", kBassSamples}, {"lead", kLeadSamples}, {"accompany", kAccompanySamples}};
    // Removes numbers from count + 1 up to 8: bass6 to bass8, lead7, lead8, accompany7 and
    // accompany8. A failed remove of an absent file is ignored.
    for (const auto& [inst, count] : counts)
        for (int n = count + 1; n <= 8; ++n) std::remove((out.music + inst + std::to_string(n) + ".wav").c_str());
}

}  // namespace hv::gen
