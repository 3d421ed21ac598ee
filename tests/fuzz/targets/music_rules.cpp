// A song rule file of any content: a song is started from it and a few patterns made.
#include "../fuzz_support.h"
#include "music/music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Root();
    fuzz::Put("Files/117/music/Fuzz.ini", data, size);
    hv::QVZM_NewSong("Fuzz", 7, 200);
    for (int k = 0; k < 4; ++k) hv::QVZM_NextPattern();
    hv::QVZM_Stop();
    return 0;
}
