/*
 * Defines the music engine's shared state with every table zeroed or empty, until QVZM_Load and
 * QVZM_NewSong fill it.
 */
#include "music/music.h"

namespace hv {

int QVZM_inst[50] = {};
int QVZM_PatternHave[5] = {};
int QVZM_PatternUse[5] = {};
float QVZM_Pattern[1300] = {};
int QVZM_Mute[20] = {};
int QVZM_MuteAhead[20] = {};
int QVZM_MuteAheadGo[20] = {};
std::string QVZM_Set[5000];
int QVZM_Many[5] = {};
// Zero here reads as FALSE; QVZM_NewSong sets every section to -1 before reading rules.
int QVZM_Stretch[5] = {};

int QVZM_Playing = 0;
int QVZM_SongSeed = 0;
int QVZM_SongAt = 0;
int QVZM_PatternAt = 0;
int QVZM_RowAt = 0;
int QVZM_BeatAt = 0;
int QVZM_Tempo = 0;
float QVZM_StereoSeperation = 0.0f;
std::string QVZM_Chord;
std::string QVZM_DrumloopA, QVZM_DrumloopB;
std::string QVZM_BassBeat, QVZM_MelodyBeat, QVZM_MelodyBeatB;

}  // namespace hv
