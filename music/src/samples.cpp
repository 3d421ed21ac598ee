// Instrument samples, stopping the music and the stereo spread.
#include <string>

#include "framework/globals.h"
#include "framework/log.h"
#include "music/music.h"
#include "platform/platform.h"

namespace hv {

void QVZM_Load() {
    const std::string dir = Paths.game + "music/";
    static const char* const instruments[4] = {"", "bass", "lead", "accompany"};
    bool present[4][9] = {};
    int highest[4] = {};
    for (int n = 1; n <= 8; ++n) {
        const std::string num = std::to_string(n) + ".wav";
        // Drum slots are always replaced: a missing file leaves none.
        for (const int drum : {1, 2}) {
            const std::string path = dir + "d" + std::to_string(drum) + "-" + num;
            QVZM_inst[10 * (drum - 1) + n] = AssetLoaded(pf::LoadSound(path), path);
        }
        // An instrument counts up to its highest number present; a file that is
        // gone keeps the sample an earlier load gave its slot.
        for (int k = 1; k <= 3; ++k) {
            const std::string path = dir + instruments[k] + num;
            if (pf::FileType(path) != pf::FILETYPE_NONE) {
                QVZM_PatternHave[k] = n;
                present[k][n] = true;
                highest[k] = n;
                QVZM_inst[10 * (k + 1) + n] = AssetLoaded(pf::LoadSound(path), path);
            }
        }
    }
    // A gap below an instrument's highest number is a sample the songs ask for.
    for (int k = 1; k <= 3; ++k)
        for (int n = 1; n < highest[k]; ++n)
            if (!present[k][n]) DebugNotLoaded(dir + instruments[k] + std::to_string(n) + ".wav");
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
