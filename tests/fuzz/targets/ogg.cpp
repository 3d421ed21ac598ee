// The sound reader on any bytes after the Ogg magic: the Vorbis path, and a
// little of the sound played, which decodes it as it goes.
#include "../fuzz_support.h"
#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Root();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.compare(0, 4, "OggS") != 0) bytes.insert(0, "OggS");
    if (const int sound = pf::LoadSound(fuzz::Put("fuzz.ogg", bytes), pf::SOUND_LOOP)) {
        const int channel = pf::PlaySound(sound);
        int16_t out[2 * 4096];
        pf::MixAudio(out, 4096);
        pf::FreeChannel(channel);
        pf::FreeSound(sound);
    }
    return 0;
}
