// The procedural music engine: instrument samples, the song rule file, seeded
// pattern generation and the per-frame player. Every song is reproducible from
// its seed, because each pattern and each loop pick reseeds the shared random
// generator from the seed and the song position.
#pragma once
#include <string>

namespace hv {

// Tracks: 0 drum kit 1, 1 drum kit 2, 2 bass, 3 lead, 4 accompaniment (channel
// slots 0..4 of hv::Channel). Instruments: 1 bass, 2 lead, 3 accompaniment.
// Rule file sections: 0 drums, 1 chords, 2 bass, 3 melody, 4 accompaniment.

// The engine's tables. The start-up creates them with the other global tables,
// but only the music engine uses them, so they live here.
extern int QVZM_inst[50];          // sample handles: kit 1 at n, kit 2 at 10+n, instrument k at 10(k+1)+n
extern int QVZM_PatternHave[5];    // highest sample number present of instrument k (1..3), 0 none
extern int QVZM_PatternUse[5];     // sample number of instrument k in the current chord cycle
extern float QVZM_Pattern[1300];   // track t, row r at t*70 + r
extern int QVZM_Mute[20];          // 1: track silent in this chord cycle (but for its lead-in)
extern int QVZM_MuteAhead[20];     // mute state drawn for the next cycle
extern int QVZM_MuteAheadGo[20];   // lead-in of a returning track: 1 last 16 rows, 2 last 8
extern std::string QVZM_Set[5000]; // rule k (1..998) of section s at s*1000 + k
extern int QVZM_Many[5];           // rules stored per section, 0..998
extern int QVZM_Stretch[5];        // -1 none, 0 FALSE, 1 RANDOM, 2 RANDOM+, -2 DOUBLE

extern int QVZM_Playing;
extern int QVZM_SongSeed;
extern int QVZM_SongAt;     // patterns made before the current one; -1 before the first
extern int QVZM_PatternAt;  // 1-based pattern within the chord cycle; -1 before the first
extern int QVZM_RowAt;      // 0..63; -1 until a song's first row plays
extern int QVZM_BeatAt;     // clock time after which the next row is due
extern int QVZM_Tempo;      // row length in ms
extern float QVZM_StereoSeperation;
extern std::string QVZM_Chord;  // chord roots of the cycle, one letter per 16 rows
extern std::string QVZM_DrumloopA, QVZM_DrumloopB;
extern std::string QVZM_BassBeat, QVZM_MelodyBeat, QVZM_MelodyBeatB;

// Loads "music/d1-n", "music/d2-n", "music/bassn", "music/leadn" and
// "music/accompanyn" ".wav" (n = 1..8) from the game folder.
void QVZM_Load();
// Ends the song and stops and clears music channel slots 0..19.
void QVZM_Stop();
void QVZM_Pan(float separation);
// Reads "music/" + name + ".ini" from the game folder and starts a song; a seed
// of -1 takes the clock. Tempo is twice the row length in ms. Always 0.
int QVZM_NewSong(const std::string& name, int seed, int tempo);
int QVZM_NextPattern();
std::string QVZM_Chords(int offset);
std::string QVZM_DrumLoop(int offset);
std::string QVZM_BassRhythm(int offset);
std::string QVZM_MelodyTune(int offset, int unused);
std::string QVZM_AccompanyTune(int offset);
// The per-frame tick: plays at most one row, once it is due.
void QVZM_Play();
// Playback-rate ratio of a note letter ("q" = 1.0); 0.0 for anything else.
float QVZM_NoteVal(const std::string& letter);

// Points hv::hooks.musicPlay, the per-frame tick, at the engine.
void InstallMusicHooks();

}  // namespace hv
