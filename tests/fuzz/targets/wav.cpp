// The sound reader on any bytes that do not start as an Ogg stream: the WAV path.
#include "../fuzz_support.h"
#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Root();
    if (const int sound = pf::LoadSound(fuzz::Put("fuzz.wav", data, size))) pf::FreeSound(sound);
    return 0;
}
