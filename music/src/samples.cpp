// Instrument samples, stopping the music and the stereo spread.
#include <string>

#include "framework/globals.h"
#include "music/music.h"
#include "platform/platform.h"

namespace hv {

void QVZM_Load() {
    const std::string dir = Paths.game + "music/";
    static const char* const instruments[4] = {"", "bass", "lead", "accompany"};
    for (int n = 1; n <= 8; ++n) {
        const std::string num = std::to_string(n) + ".wav";
        // Drum slots are always replaced: a missing file leaves none.
        QVZM_inst[n] = pf::LoadSound(dir + "d1-" + num);
        QVZM_inst[10 + n] = pf::LoadSound(dir + "d2-" + num);
        // An instrument counts up to its highest number present; a file that is
        // gone keeps the sample an earlier load gave its slot.
        for (int k = 1; k <= 3; ++k) {
            const std::string path = dir + instruments[k] + num;
            if (pf::FileType(path) != pf::FILETYPE_NONE) {
                QVZM_PatternHave[k] = n;
                QVZM_inst[10 * (k + 1) + n] = pf::LoadSound(path);
            }
        }
    }
}

void QVZM_Stop() {
    QVZM_Playing = 0;
    for (int slot = 0; slot <= 19; ++slot) {
        if (Channel[slot] != 0 && pf::ChannelPlaying(Channel[slot])) pf::StopChannel(Channel[slot]);
        Channel[slot] = 0;
    }
}

void QVZM_Pan(float separation) { QVZM_StereoSeperation = separation; }

}  // namespace hv
