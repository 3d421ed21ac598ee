/*
 * Builds in-memory WAV files for the music tests. Wav writes a 44-byte RIFF header for mono 16-bit
 * PCM and then one sample per frame of a scaled sine. Put16 and Put32 lay out every number low
 * byte first.
 */
#include "music_test_util.h"

#include <cmath>

namespace music_test {

namespace {
void Put16(std::string& s, int v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, static_cast<int>(v & 0xffff));
    Put16(s, static_cast<int>(v >> 16));
}
}  // namespace

std::string Wav(int frames, double freq, int rate, double amplitude) {
    std::string s = "RIFF";
    // The RIFF size counts what follows it: 36 header bytes plus 2 per frame, so 22050 frames give
    // 44136.
    Put32(s, 36 + static_cast<uint32_t>(frames) * 2);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, 1);  // mono
    Put32(s, static_cast<uint32_t>(rate));
    Put32(s, static_cast<uint32_t>(rate) * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, static_cast<uint32_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2.0 * M_PI * freq * i / rate);
        Put16(s, static_cast<int>(std::lround(v * 32767.0)));
    }
    return s;
}

}  // namespace music_test
