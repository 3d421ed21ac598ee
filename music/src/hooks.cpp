/*
 * Points the framework's per-frame music hook at QVZM_Play.
 */
#include "framework/globals.h"
#include "music/music.h"

namespace hv {

void InstallMusicHooks() {
    hooks.musicPlay = [] { QVZM_Play(); };
}

}  // namespace hv
