/*
 * Starts sound effects and the title music on platform channels, scaling each level by the sound
 * or music option times the master option, both out of 100. Effects take turns on channel slots 20
 * to 255, while the music keeps one channel in MusicChannel, which each new tune replaces.
 */
#include "framework/sound.h"

#include <string>

#include "framework/globals.h"
#include "platform/platform.h"

namespace hv {

// The last slot used. Each effect takes the next slot and wraps to 20 after 255, so an effect
// still playing is cut off 236 effects later.
int LChan = 20;

int PlaySFX(int id, float rate, float volume, float pan) {
    if (Options[OptSound] <= 0) return 0;
    if (id < 1 || id > 200 || sfx[id] == 0) return 0;
    LChan = LChan + 1;
    if (LChan >= 256 || LChan < 20) LChan = 20;
    // The negated tests also catch NaN, which fails every comparison and so becomes the lower
    // bound.
    if (!(volume >= 0)) volume = 0;
    if (volume > 1) volume = 1;
    if (!(rate >= 0.25f)) rate = 0.25f;
    if (rate > 4) rate = 4;
    if (!(pan >= -1)) pan = -1;
    if (pan > 1) pan = 1;
    int& ch = Channel[LChan];
    if (ch != 0 && pf::ChannelPlaying(ch)) pf::StopChannel(ch);
    if (ch == 0) ch = pf::AllocChannel();
    if (ch == 0) return 0;
    // Cued paused, so nothing is heard before volume, pan and rate are in place.
    pf::CueSound(sfx[id], ch);
    // Example: sound 80, master 50 and volume 0.5 give 80*50/100/100*0.5 = 0.2.
    pf::SetChannelVolume(ch, static_cast<float>(Options[OptSound] * Options[OptMaster]) / 100 / 100 * volume);
    ChannelVol[LChan] = volume;
    pf::SetChannelPan(ch, pan);
    pf::SetChannelRate(ch, rate);
    pf::ResumeChannel(ch);
    return 0;
}

int PlayMusic(int sound) {
    if (Options[OptMusic] <= 0) return 0;
    // A title music that failed to load leaves things as they are.
    if (sound == 0) return 0;
    if (MusicChannel != 0) {
        pf::StopChannel(MusicChannel);
        MusicChannel = 0;
    }
    MusicChannel = pf::AllocChannel();
    pf::CueSound(sound, MusicChannel);
    pf::SetChannelVolume(MusicChannel, static_cast<float>(Options[OptMusic] * Options[OptMaster]) / 100 / 100);
    pf::ResumeChannel(MusicChannel);
    pf::Trace(std::to_string(MusicChannel));
    return 0;
}

}  // namespace hv
