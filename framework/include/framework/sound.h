// Sound effects on a ring of channel slots 20..255, and the title music channel.
#pragma once
#include <functional>

namespace hv {

// The effect slot used last; the first effect after start takes slot 21.
extern int LChan;

// Told of every effect that PlaySFX starts, with the arguments it was given (the
// play traces' sound column). Empty in the game.
extern std::function<void(int id, float rate, float volume, float pan)> effectStarted;

// Plays sfx[id] once; nothing when sounds are muted or the effect is not loaded.
int PlaySFX(int id, float rate = 1, float volume = 1, float pan = 0);
// Starts the title music on a fresh MusicChannel; nothing when music is muted.
int PlayMusic(int sound);

}  // namespace hv
