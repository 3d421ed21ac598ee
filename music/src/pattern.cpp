// Pattern generation and the loop pickers.
#include <string>

#include "music/music.h"
#include "platform/platform.h"
#include "wrap.h"

namespace hv {

namespace {

// Reseeds from the song position and the offset, then skips draws that grow
// with the position, so that each pick depends on nothing drawn before it.
void ReseedAndSkip(int offset) {
    pf::SeedRnd(music_detail::PositionSeed(QVZM_SongSeed, QVZM_PatternAt, QVZM_SongAt, offset));
    const int skip = QVZM_SongAt * 4 + offset;
    for (int i = 0; i < skip; ++i) pf::Rand(0, 1000);
}

// Rule r of section s. A section without rules gives an empty loop, whatever an
// earlier rule file left in its first entry (the draw is made all the same).
std::string PickRule(int s) {
    const int r = pf::Rand(1, QVZM_Many[s]);
    if (QVZM_Many[s] <= 0) return std::string();
    return QVZM_Set[s * 1000 + r];
}

// A rest after every character.
std::string Stretch(const std::string& in) {
    std::string out;
    out.reserve(in.size() * 2);
    for (char c : in) {
        out += c;
        out += ' ';
    }
    return out;
}

std::string PickLoop(int s, int offset) {
    ReseedAndSkip(offset);
    std::string loop = PickRule(s);
    const int f = pf::Rand(0, 2);
    const int mode = QVZM_Stretch[s];
    if ((mode > 0 && f > 0) || mode < 0) {
        loop = Stretch(loop);
        if ((mode == 2 && f == 2) || mode == -2) loop = Stretch(loop);
    }
    return loop;
}

float DrumCell(const std::string& loop, int r) {
    if (loop.empty()) return 0.0f;  // an empty loop rests
    const char c = loop[static_cast<size_t>(r) % loop.size()];
    return (c >= '0' && c <= '9') ? static_cast<float>(c - '0') : 0.0f;
}

float NoteCell(const std::string& line, int q) {
    if (line.empty()) return 0.0f;
    const char c = line[static_cast<size_t>(q) % line.size()];
    if (c == ' ') return 0.0f;
    return QVZM_NoteVal(std::string(1, c));
}

void StartChordCycle() {
    for (int k = 1; k <= 3; ++k) QVZM_PatternUse[k] = pf::Rand(1, QVZM_PatternHave[k]);
    QVZM_PatternAt = 1;
    QVZM_Chord = QVZM_Chords(13);
    for (int s = 0; s < 20; ++s) {
        QVZM_Mute[s] = QVZM_MuteAhead[s];
        QVZM_MuteAhead[s] = pf::Rand(0, 1);
        QVZM_MuteAheadGo[s] = pf::Rand(1, 2);
    }
    // At least one drum kit, and the bass or the lead, always plays.
    if (QVZM_Mute[0] == 1 && QVZM_Mute[1] == 1) QVZM_Mute[pf::Rand(0, 1)] = 0;
    if (QVZM_Mute[2] == 1 && QVZM_Mute[3] == 1) QVZM_Mute[pf::Rand(2, 3)] = 0;
    QVZM_DrumloopA = QVZM_DrumLoop(3);
    QVZM_DrumloopB = QVZM_DrumLoop(7);
    QVZM_BassBeat = QVZM_BassRhythm(13);
    QVZM_MelodyBeat = QVZM_MelodyTune(19, 1);
    QVZM_MelodyBeatB = QVZM_AccompanyTune(29);
}

}  // namespace

std::string QVZM_Chords(int offset) {
    ReseedAndSkip(offset);
    return PickRule(1);  // chord sequences are never stretched
}

std::string QVZM_DrumLoop(int offset) { return PickLoop(0, offset); }
std::string QVZM_BassRhythm(int offset) { return PickLoop(2, offset); }
std::string QVZM_MelodyTune(int offset, int) { return PickLoop(3, offset); }
std::string QVZM_AccompanyTune(int offset) { return PickLoop(4, offset); }

int QVZM_NextPattern() {
    pf::SeedRnd(music_detail::PositionSeed(QVZM_SongSeed, QVZM_PatternAt, QVZM_SongAt, 0));
    QVZM_SongAt += 1;
    QVZM_PatternAt += 1;
    if (QVZM_Chord.empty() || QVZM_PatternAt > static_cast<int>(QVZM_Chord.size()) / 4) StartChordCycle();

    // Drum loops start again with every pattern; the melodic lines run on
    // across the patterns of a cycle.
    const int lineAt = (QVZM_PatternAt - 1) * 64;
    for (int r = 0; r < 64; ++r) {
        QVZM_Pattern[r] = DrumCell(QVZM_DrumloopA, r);
        QVZM_Pattern[70 + r] = DrumCell(QVZM_DrumloopB, r);
        QVZM_Pattern[140 + r] = NoteCell(QVZM_BassBeat, lineAt + r);
        QVZM_Pattern[210 + r] = NoteCell(QVZM_MelodyBeat, lineAt + r);
        QVZM_Pattern[280 + r] = NoteCell(QVZM_MelodyBeatB, lineAt + r);
    }
    return 0;
}

}  // namespace hv
